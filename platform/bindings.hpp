// One view of structs and enums: variants whose fields are bound to names, so that a derive can
// take a value apart and build it again without caring which of the two it is.
#pragma once

#include "platform/syntax/definition.hpp"
#include "platform/tokens/list.hpp"

namespace platform {

struct FieldBinding {
  FieldDecl field;
  // `__binding_` and the field's position in its variant, with the call-site span. In the body of
  // the variant's arm it is a reference to the field.
  Ident name;
};

class VariantShape {
 public:
  VariantShape(const std::optional<Ident>& prefix, const VariantDecl& variant, TextPool& texts);

  const List<FieldBinding>& variant_bindings() const { return bindings_; }

  // `Enum::Variant { a: x, b: y, }`, where `produce(binding)` gives `x` and `y`, in that order.
  template <class Producer>
  TokenStream construct(const Producer& produce) const {
    TokenStream fields;
    for (const FieldBinding& binding : bindings_) append_field(fields, binding, produce(binding));
    return with_fields(fields);
  }

  // `Enum::Variant { a: ref __binding_0, } => { body }`
  void append_arm(TokenStream& arms, const TokenStream& body) const;

 private:
  static void append_field(TokenStream& fields, const FieldBinding& binding,
                           const TokenStream& value);
  TokenStream with_fields(const TokenStream& fields) const;

  std::optional<Ident> prefix_;  // The enum's name.
  VariantDecl variant_;
  List<FieldBinding> bindings_;
};

class VariantBindings {
 public:
  // Throws a FailureReport for a union.
  VariantBindings(const TypeDefinition& definition, TextPool& texts);

  // In declaration order. A struct is its own only variant.
  const List<VariantShape>& variants() const { return variants_; }

  // An arm for each variant, in order, around the body that `produce(variant)` gives.
  template <class Producer>
  TokenStream match_arms(const Producer& produce) const {
    TokenStream arms;
    for (const VariantShape& variant : variants_) variant.append_arm(arms, produce(variant));
    return arms;
  }

 private:
  List<VariantShape> variants_;
};

}  // namespace platform
