/*
 * Runs one input field as a loop that draws the field, reads a key and applies it, until a key
 * ends the edit or the cursor steps past the last position. The text keeps exactly the field's
 * width throughout, so removing a character adds a blank at the end and inserting one drops the
 * last. The caller's string is edited in place: Esc changes the result and not the text, so what
 * was typed stays in it.
 */
#include "common/field_editor.h"

#include <algorithm>

#include "common/screen_kit.h"

namespace vrd {

namespace {

// State of one edit; pos_ counts from 1, so the character under the cursor is text_[pos_ - 1].
class FieldEdit final {
 public:
  FieldEdit(Program& p, int row, int column, FieldKind kind, std::string& text, int width)
      : p_(p), row_(row), column_(column), kind_(kind), text_(text), width_(width) {}

  FieldResult Run() {
    text_.resize(size_t(width_), ' ');
    // Stepping past width_ leaves result_ at its initial ResultAccepted, so a character typed into
    // the last position accepts the field without Enter.
    while (pos_ >= 1 && pos_ <= width_ && !ended_) {
      Show();
      Handle(p_.host.ReadKey());
    }
    MoveMinusToFront();
    p_.screen().Locate(row_, column_);
    UseInputColors(p_);
    p_.screen().Write(text_);
    UseNormalColors(p_);
    p_.screen().WriteLine(" ");
    return result_;
  }

 private:
  void Show() {
    Screen& s = p_.screen();
    s.Locate(row_, column_);
    UseInputColors(p_);
    const int at = column_ + pos_ - 1;
    if (!insertMode_) {
      s.Write(text_);
      UseNormalColors(p_);
      s.WriteLine(" ");
      UseInputColors(p_);
      s.Locate(row_, at);
      s.Write(text_.substr(size_t(pos_ - 1), 1));
    } else {
      s.WriteLine(text_);
      s.Locate(row_, at);
      // The marker pushes the rest one column right, so the last character lands just past the
      // field; the blank that the overwrite view writes after the text clears that column again.
      s.WriteLine("\x7f" + text_.substr(size_t(pos_ - 1)));
    }
    s.Locate(row_, at);
  }

  void End(FieldResult r) {
    result_ = r;
    ended_ = true;
  }

  void Handle(Key key) {
    if (key == keys::Up)
      End(ResultUp);
    else if (key == keys::Down)
      End(ResultDown);
    else if (key == keys::Right)
      ++pos_;  // past the last position the loop ends: accepted
    else if (key == keys::Left)
      pos_ = std::max(1, pos_ - 1);
    else if (key == keys::Home)
      pos_ = 1;
    else if (key == keys::End)
      pos_ = width_;
    else if (key == keys::Insert)
      insertMode_ = !insertMode_;
    else if (key == keys::Delete)
      DeleteAtCursor();
    else if (key == keys::Esc)
      End(ResultEscape);
    else if (key == keys::Backspace)
      Backspace();
    else if (key == keys::Enter || key == keys::CtrlA)
      End(ResultAccepted);
    // Any other extended key does nothing; a plain one is stored where the field takes it.
    else if (!key.extended && Accepts(key.code))
      Store(char(key.code));
  }

  void DeleteAtCursor() {
    const size_t i = size_t(pos_ - 1);
    text_.erase(i, 1);
    text_.push_back(' ');
  }

  void Backspace() {
    if (pos_ <= 1) return;
    text_.erase(size_t(pos_ - 2), 1);
    text_.push_back(' ');
    --pos_;
  }

  // Accepting a minus or a point also marks it as typed, so this is called once per key, just
  // before Store.
  bool Accepts(int c) {
    const bool digit = c >= '0' && c <= '9';
    switch (kind_) {
      case KindText: return c >= 32 && c <= 126;
      case KindYesNo: return c == 'Y' || c == 'N' || c == 'y' || c == 'n';
      case KindWholeNumber:
      case KindDecimal:
        if (digit) return true;
        if (c == '-' && !minusTyped_) return minusTyped_ = true;
        if (c == '.' && kind_ == KindDecimal && !pointTyped_) return pointTyped_ = true;
        return false;
    }
    return false;
  }

  void Store(char c) {
    const size_t i = size_t(pos_ - 1);
    // The first character typed over an old value wipes it from the cursor on: 4 typed at the
    // start of "123" leaves "4", at the second position "14".
    if (kind_ != KindYesNo && !insertMode_ && !cleared_) {
      std::fill(text_.begin() + long(i), text_.end(), ' ');
      cleared_ = true;
    }
    if (kind_ == KindYesNo && (c == 'y' || c == 'n')) c = char(c - 'a' + 'A');
    if (insertMode_) {
      text_.insert(i, 1, c);
      text_.pop_back();
    } else {
      text_[i] = c;
    }
    ++pos_;
  }

  // A minus typed after digits goes to the front, the value keeping its width.
  void MoveMinusToFront() {
    if (kind_ != KindWholeNumber && kind_ != KindDecimal) return;
    // With width 5, "12-  " has its minus at index 2 and becomes "-12  ".
    const size_t q = text_.find('-');
    if (q == std::string::npos || q == 0) return;
    if (q == size_t(width_ - 1)) {
      text_ = "-" + text_.substr(0, size_t(width_ - 1));
    } else {
      text_.erase(q, 1);
      text_.insert(0, 1, '-');
    }
  }

  Program& p_;
  const int row_;
  const int column_;
  const FieldKind kind_;
  std::string& text_;
  const int width_;
  int pos_ = 1;
  bool insertMode_ = false;
  bool cleared_ = false;
  bool minusTyped_ = false;
  bool pointTyped_ = false;
  bool ended_ = false;
  FieldResult result_ = ResultAccepted;
};

}  // namespace

FieldResult EditField(Program& p, int row, int column, FieldKind kind, std::string& text, int width) {
  // A width below 1 becomes 1; with 0 the loop would never show the field or read a key.
  return FieldEdit(p, row, column, kind, text, std::max(1, width)).Run();
}

}  // namespace vrd
