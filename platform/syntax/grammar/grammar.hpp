// The grammar of Rust type definitions, and of all that can stand inside one.
//
// It is a recogniser: it finds out what each token is, but not how operators group, and it leaves
// to the compiler whatever is well-formed but wrong. An `at_` function tells whether its construct
// starts at a cursor. The rules that more than one file needs are declared here.
#pragma once

#include "platform/syntax/parser.hpp"

namespace platform::grammar {

// names.cpp
void name(Parser& p);
void name_or_underscore(Parser& p);
void lifetime(Parser& p);
void visibility(Parser& p);

// attributes.cpp
void outer_attributes(Parser& p);
void inner_attributes(Parser& p);

// paths.cpp
bool at_opening_angle(const Cursor& c);
bool at_segment(const Cursor& c);
bool at_path(const Cursor& c);
void segment_name(Parser& p);
void plain_path(Parser& p);
void type_path(Parser& p);
void value_path(Parser& p);
bool eat_macro_arguments(Parser& p);

// generics.cpp
void angle_list(Parser& p, Parser::Rule element);
void generic_arguments(Parser& p);
void generic_parameters(Parser& p);
bool eat_binder(Parser& p);
void where_clause(Parser& p);

// bounds.cpp
bool at_bound(const Cursor& c);
void bounds(Parser& p);

// types.cpp
void type(Parser& p);
void type_without_plus(Parser& p);
void signature_types(Parser& p);

// definitions.cpp
bool at_data_type(const Cursor& c);
NodeKind data_type(Parser& p);
void type_definition(Parser& p);

// expressions.cpp
enum class StructLiterals : bool { Forbidden, Allowed };
bool at_literal_value(const Cursor& c);
void expression(Parser& p);
void condition(Parser& p);
void embedded_expression(Parser& p, const char* terminator = nullptr);
void rest_of_expression(Parser& p);
void operand(Parser& p, StructLiterals structs);

// operands.cpp
void primary(Parser& p, StructLiterals structs);
void postfix_operators(Parser& p);

// control_flow.cpp
bool at_block_like(const Cursor& c);
void block_like(Parser& p);

// statements.cpp
void statements(Parser& p);
void block(Parser& p);
bool ends_with_its_block(Parser& p);

// patterns.cpp
void pattern(Parser& p);
void single_pattern(Parser& p);

// items.cpp
bool at_item(const Cursor& c);
void item(Parser& p);

}  // namespace platform::grammar
