// What the rules of the grammar have in common: a cursor that copies each token it passes into a
// syntax tree.
//
// The first error sticks. From then on the parser is at the end of every group, so each rule runs
// out by itself and none has to check for failure. No rule reads a token twice.
#pragma once

#include "platform/syntax/cursor.hpp"
#include "platform/syntax/tree.hpp"

namespace platform {

struct SyntaxError {
  enum class Kind : std::uint8_t { None, ExpectedToken, ExpectedConstruct, TooDeep };

  Kind kind = Kind::None;
  const char* expected = "";
  const Token* found = nullptr;  // Null at the end of the input.
};

class Parser : public Cursor {
 public:
  using Rule = void (*)(Parser&);
  enum class Marker : std::uint32_t {};

  // Bounds the stack that one expansion needs. A level of a type takes one to four of these.
  static constexpr int kMaxDepth = 1024;

  // One level of nesting. Every cycle in the grammar passes through a rule that holds one.
  class Level {
   public:
    explicit Level(Parser& parser);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() { --parser_.depth_; }

   private:
    Parser& parser_;
  };

  Parser(TokenRange input, SyntaxTree& tree) : Cursor(input), tree_(tree) {}

  const SyntaxError& error() const { return error_; }
  // `construct` completes the sentence "expected ...".
  void fail(const char* construct);

  // Takes the lexeme. A group is taken as it is, without a look inside.
  void bump();
  bool eat(const char* text);
  bool eat_any(std::initializer_list<const char*> texts);
  // Splits `c` off the operator that starts with it.
  bool eat_char(char c);
  void expect(const char* text);

  // A group that opens with `delimiter` and holds just `content`.
  void group(const char* delimiter, Rule content);
  // A group that opens with `delimiter` and holds elements separated by commas.
  void list(const char* delimiter, Rule element);
  // The fragment at the cursor, kept as a group, which holds just `content`.
  void whole_fragment(Rule content);
  // Runs `rule` up to the end of the group, or else up to `terminator`. Unknown syntax is no error
  // here: the smallest group around it, or else all of the stretch, is kept as raw tokens.
  void or_raw(Rule rule, const char* terminator = nullptr);

  Marker start();
  void finish(Marker start, NodeKind kind);
  void node(NodeKind kind, Rule rule);
  // Where the next node will be, should one be started.
  Marker mark() const;
  // The path at `mark`, if any, looked like a type, but what follows shows that it is none.
  void not_a_type(Marker mark);

 private:
  class Checkpoint;

  bool failed() const { return error_.kind != SyntaxError::Kind::None; }
  void fail(SyntaxError::Kind kind, const char* expected);
  void move_to(const Cursor& position) { Cursor::operator=(position); }
  void take_joined(TokenRange tokens);
  void descend(TokenRange group, Rule rule, bool repeated);
  void recover(const Checkpoint& start, const char* terminator);

  SyntaxTree& tree_;
  SyntaxError error_;
  const Token* group_close_ = nullptr;  // Of the group being parsed; null at the top.
  int depth_ = 0;
  bool tolerant_ = false;  // Inside `or_raw`.
};

}  // namespace platform
