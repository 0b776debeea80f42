/*
 * Builds the same message in five wordings from the required and the current size, then picks one
 * by width alone; the row count appears in the text but doesn't affect the choice.
 */
#include "host/too_small_notice.h"

#include <iterator>

#include "host/screen.h"

namespace vrd {

std::string TooSmallNotice(int columns, int rows) {
  auto tight = [](int c, int r) { return std::to_string(c) + "x" + std::to_string(r); };
  const std::string need = std::to_string(kScreenColumns) + " x " + std::to_string(kScreenRows);
  const std::string have = std::to_string(columns) + " x " + std::to_string(rows);
  // Keep these ordered from longest to shortest, because the first that fits is taken.
  const std::string wordings[] = {
      "Please make this terminal at least " + std::to_string(kScreenColumns) + " columns by " +
          std::to_string(kScreenRows) + " rows (it is " + have + " now).",
      "Please make this terminal at least " + need + " (it is " + have + ").",
      "Needs " + need + ", is " + have,
      "need " + tight(kScreenColumns, kScreenRows) + ", is " + tight(columns, rows),
      tight(kScreenColumns, kScreenRows) + "/" + tight(columns, rows),
  };
  // Bytes count as columns here, which holds while the wordings are plain ASCII. At 40x12 the
  // first two are too long and "Needs 80 x 25, is 40 x 12" (25 characters) is returned.
  for (const std::string& w : wordings)
    if (int(w.size()) <= columns) return w;
  return wordings[std::size(wordings) - 1];  // cut by the terminal: nothing shorter says both sizes
}

}  // namespace vrd
