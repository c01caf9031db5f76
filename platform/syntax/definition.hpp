// A struct, enum or union, as a derive is given it.
#pragma once

#include "platform/syntax/generics.hpp"
#include "platform/tokens/compile_error.hpp"
#include "platform/tokens/text_pool.hpp"

namespace platform {

struct FieldDecl : SyntaxNode {
  static constexpr NodeKind kKind = NodeKind::Field;

  Children<AttributeNode> attributes() const { return Children<AttributeNode>(*this); }
  std::optional<Ident> name() const;
  TypeTree type() const;
};

enum class FieldKind : std::uint8_t { Named, Tuple, Unit };

// A name with fields: a variant of an enum, or a struct.
struct VariantDecl : SyntaxNode {
  static constexpr NodeKind kKind = NodeKind::Variant;

  Ident name() const;
  FieldKind field_kind() const;
  Children<FieldDecl> fields() const;
};

// Its `kind()` is Struct, Enum or Union.
struct TypeDefinition : SyntaxNode {
  Children<AttributeNode> attributes() const { return Children<AttributeNode>(*this); }
  Ident name() const;
  GenericsDecl generics() const;
  Children<VariantDecl> variants() const { return Children<VariantDecl>(*this); }
};

// The outcome of parsing, and the owner of all that the definition's views show.
class ParsedDefinition {
 public:
  ParsedDefinition(TokenRange input, TextPool& texts);

  const std::optional<CompileError>& error() const { return error_; }
  // Only when there is no error.
  TypeDefinition definition() const;

 private:
  SyntaxTree tree_;
  std::optional<CompileError> error_;
};

}  // namespace platform
