/*
 * Gives the fields of each variant numbered names and prints the patterns and expressions that use
 * them. The constructor pairs fields with names, `construct` asks a producer for a value per pair,
 * and two helpers lay the values out as the variant was declared. An arm's pattern goes through
 * `construct` as well, so patterns and rebuilt values have the same layout.
 */
#include "platform/bindings.hpp"

#include <cstdio>

#include "platform/quote.hpp"
#include "platform/tokens/failure_report.hpp"

namespace platform {
namespace {

// The text goes into the pool because `digits` is local. Its 24 bytes hold the 20 digits of the
// largest 64-bit index and the terminator.
Ident binding_name(std::size_t index, TextPool& texts) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%zu", index);
  return {texts.concat({"__binding_", digits}), Span::call_site()};
}

// Located at its field, so that is where the compiler points when it has something to say.
TokenStream binding_pattern(const FieldBinding& binding) {
  // It has to resolve at the call site as `binding.name` does, or the arm's body could not refer
  // to it.
  return quote("ref $0", Ident(binding.name.text(), binding.field.span().resolved_at_call_site()));
}

}  // namespace

VariantShape::VariantShape(const std::optional<Ident>& prefix, const VariantDecl& variant,
                           TextPool& texts)
    : prefix_(prefix), variant_(variant) {
  for (const FieldDecl& field : variant.fields()) {
    // The size before the push is the field's position, so numbering starts at 0 again in each
    // variant.
    bindings_.push(field, binding_name(bindings_.size(), texts));
  }
}

void VariantShape::append_arm(TokenStream& arms, const TokenStream& body) const {
  append_quote(arms, "$0 => { $1 }", construct(binding_pattern), body);
}

void VariantShape::append_field(TokenStream& fields, const FieldBinding& binding,
                                const TokenStream& value) {
  // A tuple field has no name and adds just `value,`.
  if (const std::optional<Ident> name = binding.field.name()) append_quote(fields, "$0:", *name);
  append_quote(fields, "$0,", value);
}

TokenStream VariantShape::with_fields(const TokenStream& fields) const {
  TokenStream out;
  if (prefix_) append_quote(out, "$0::", *prefix_);
  switch (variant_.field_kind()) {
    case FieldKind::Named: append_quote(out, "$0 { $1 }", variant_.name(), fields); break;
    case FieldKind::Tuple: append_quote(out, "$0($1)", variant_.name(), fields); break;
    case FieldKind::Unit: append_quote(out, "$0", variant_.name()); break;
  }
  return out;
}

VariantBindings::VariantBindings(const TypeDefinition& definition, TextPool& texts) {
  if (definition.kind() == NodeKind::Union) {
    throw FailureReport{
        "failed to create the variant-and-binding structure: "
        "unexpected unsupported untagged union"};
  }
  if (definition.kind() == NodeKind::Struct) {
    // A struct's node holds its name and fields as a variant's does, so it can be viewed as one.
    // It has no Variant children, so the loop below adds nothing to it.
    variants_.push(std::nullopt, VariantDecl{definition}, texts);
  }
  const Ident type_name = definition.name();
  for (const VariantDecl& variant : definition.variants()) {
    variants_.push(type_name, variant, texts);
  }
}

}  // namespace platform
