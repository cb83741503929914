// The drawing pass: walks a measured tree left to right with the pen
// (cursor_x, cursor_y); every construct leaves cursor_y on its own line.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geomsim/expr/math_cal.h"
#include "geomsim/typeset/construct.h"
#include "platform/vcl/graphics.h"

namespace geomsim {

using namespace typeset;

namespace {

// Compares exactly, so the name must be lowered already. power() uses it to put the exponent
// between the function's name and its argument; functions outside this list, such as ln or sec,
// take the bracketed form there.
bool is_trig(const AnsiString& name) {
  for (const char* n : {"sin", "cos", "tan", "cot", "arcsin", "arccos", "arctan", "arccot"})
    if (name == n) return true;
  return false;
}

}  // namespace

// cursor_y is the vertical centre of the text while TextOut wants its top, so half the height is
// taken off: a pen at 50 and a text 20 high start at 40. Only cursor_x moves on, by the text's
// width.
void MathCal::draw_text(const AnsiString& text, TCanvas* c) {
  c->SetBkMode(TRANSPARENT);
  c->Font->Color = text_color;
  c->TextOut(cursor_x, cursor_y - th(c, text) / 2, text);
  cursor_x += tw(c, text);
}

// Needs a tree whose boxes were measured with this canvas's font, linked parents, and the pen
// placed at the left end of the formula's centre line. After a failed job it draws nothing.
void MathCal::draw_tree(TreeNode* node, TCanvas* canvas) {
  if (job_failed_ || !canvas) return;
  draw_at(node, canvas, 0);
}

// One node's drawing: the pen where the node began, and one member per
// construct. List elements on `next` are drawn by the construct that owns
// the list.
class MathCal::NodeDrawing {
public:
  // Pen and font size are captured at construction, so the object must be made before anything of
  // the node is drawn. Inside a SmallFont scope the size read here is already the reduced one,
  // which is how nested scripts keep shrinking.
  NodeDrawing(MathCal& engine, TreeNode* node, TCanvas* canvas, int depth)
      : m(engine),
        n(node),
        c(canvas),
        depth(depth),
        x0(engine.cursor_x),
        y0(engine.cursor_y),
        size(canvas->Font->Size()),
        name(lower_ascii(node->text)) {}

  // The members may move cursor_y freely, as it is put back at the end. cursor_x stays where the
  // member left it, and that is where the next sibling starts.
  void draw_construct() {
    switch (construct_of(n)) {
      case Construct::None: break;
      case Construct::Leaf: leaf(); break;
      case Construct::Infix: infix(); break;
      case Construct::DoubleArrow: double_arrow(); break;
      case Construct::PrefixSign: prefix_sign(); break;
      case Construct::Derivative: derivative(); break;
      case Construct::Integral: integral(); break;
      case Construct::Fraction: fraction(); break;
      case Construct::Bracket: bracket(); break;
      case Construct::NamedFunction: named_function(); break;
      case Construct::Logarithm: logarithm(); break;
      case Construct::UserFunction: user_function(); break;
      case Construct::SquareRoot: square_root(); break;
      case Construct::Limit: limit(); break;
      case Construct::BigOperator: big_operator(); break;
      case Construct::NthRoot: nth_root(); break;
      case Construct::Power: power(); break;
      case Construct::Exponential: exponential(); break;
      case Construct::Vector: vector(); break;
      case Construct::Absolute: absolute(); break;
      case Construct::Factorial: factorial(); break;
      case Construct::Matrix: matrix(); break;
      case Construct::PermComb: perm_comb(); break;
      case Construct::Indices: indices(); break;
      case Construct::Underscored: underscored(); break;
      case Construct::System: system(); break;
      case Construct::Conditional: conditional(); break;
    }
    // Every construct leaves the pen on the line where it began.
    m.cursor_y = y0;
  }

private:
  void leaf();
  void infix();
  void double_arrow();
  void prefix_sign();
  void derivative();
  void integral();
  void fraction();
  void bracket();
  void named_function();
  void logarithm();
  void user_function();
  void square_root();
  void limit();
  void big_operator();
  void nth_root();
  void power();
  void exponential();
  void vector();
  void absolute();
  void factorial();
  void matrix();
  void perm_comb();
  void indices();
  void underscored();
  void system();
  void conditional();

  // Records the node's anchor: its left edge and centre line, or for operators the place of the
  // symbol. Later steps of the same node, and parents such as power() and indices(), compute
  // positions from it.
  void pos_here() {
    n->pos_x = m.cursor_x;
    n->pos_y = m.cursor_y;
  }
  void draw(TreeNode* k) { m.draw_at(k, c, depth + 1); }
  // Works from the size at the node's start, so several scripts of one node come out equally
  // large.
  void draw_small(TreeNode* k) {
    SmallFont f(c, size);
    m.draw_at(k, c, depth + 1);
  }
  // The brackets are drawn for k, not for the current node, and both stand on the same line. A
  // null k draws no brackets either.
  void draw_bracketed(TreeNode* k) {
    if (!k) return;
    m.draw_open_bracket(k, c);
    const int y = m.cursor_y;
    draw(k);
    m.cursor_y = y;
    m.draw_close_bracket(k, c);
  }
  // The role's colour is the text colour for this one text; the scope's end brings back the former
  // colour before any child is drawn.
  void write_in(const AnsiString& text, TColor role) {
    TextColorScope scope(m.text_color, role);
    m.draw_text(text, c);
  }

  MathCal& m;
  TreeNode* const n;
  TCanvas* const c;
  const int depth;
  const int x0, y0;  // the pen where the node began
  const int size;    // the font's size there, for the script parts
  // Lowered for comparisons and symbol lookup; members that print the name as it was typed use
  // n->text.
  const AnsiString name;
};

// The recursion runs through here: every child drawn by a NodeDrawing comes back with its depth
// raised by one. A null or broken node, or one nested too deep, is skipped and leaves the pen
// where it was, so callers may pass an optional child unchecked.
void MathCal::draw_at(TreeNode* n, TCanvas* c, int depth) {
  if (!n || n->broken || depth > MAX_NESTING + 2) return;
  NodeDrawing(*this, n, c, depth).draw_construct();
}

void MathCal::NodeDrawing::leaf() {
  pos_here();
  m.draw_text(n->text, c);
}

void MathCal::NodeDrawing::infix() {
  draw(n->first);
  m.cursor_x += 2;
  // The anchor is taken after the left operand, so pos_x marks the operator and not the start of
  // the whole expression.
  pos_here();
  write_in(display_symbol(name), m.operator_color);
  m.cursor_x += 2;
  draw(n->second);
}

void MathCal::NodeDrawing::double_arrow() {
  draw(n->first);
  m.cursor_x += 2;
  pos_here();
  // The last argument picks the arrow: 0 for bus, 1 for lus and 2 for rus, the remaining name of
  // this construct.
  m.draw_double_arrow(n, c, name == "bus" ? 0 : (name == "lus" ? 1 : 2));
  m.cursor_x += 2;
  draw(n->second);
}

void MathCal::NodeDrawing::prefix_sign() {
  pos_here();
  write_in(display_symbol(name), m.operator_color);
  m.cursor_x += 2;
  draw(n->first);
}

// Has two forms: with a non-empty second child it is a fraction with the symbol above and below
// the bar, otherwise the symbol simply precedes the first child.
void MathCal::NodeDrawing::derivative() {
  const AnsiString sym = display_symbol(name);
  if (n->second && !n->second->text.IsEmpty()) {
    // Shifts the bar so that the whole fraction is centred on the line. With a numerator 30 high
    // and a denominator 20 high the bar drops by 5, and the fraction reaches 25 above and 25 below
    // the line.
    m.cursor_y += (n->first->box_height - n->second->box_height) / 2;
    pos_here();
    m.draw_fraction_bar(n, c);
    m.cursor_x = n->pos_x + n->box_width / 2 - n->first->box_width / 2;
    m.cursor_y = n->pos_y - n->first->box_height / 2;
    write_in(sym, m.operator_color);
    if (is_compound(n->first)) draw_bracketed(n->first);
    else draw(n->first);
    m.cursor_x = n->pos_x + n->box_width / 2 - n->second->box_width / 2;
    m.cursor_y = n->pos_y + n->second->box_height / 2;
    write_in(sym, m.operator_color);
    if (is_compound(n->second)) draw_bracketed(n->second);
    else draw(n->second);
  } else {
    pos_here();
    write_in(sym, m.operator_color);
    if (is_compound(n->first)) draw_bracketed(n->first);
    else draw(n->first);
  }
  // The pen leaves by the measured width, not by where the last part ended, since numerator and
  // denominator end at different places.
  m.cursor_x = n->pos_x + n->box_width;
  m.cursor_y = y0;
}

// The limits are a list on the first child: its head is the upper limit and the next element the
// lower one. The second child is the integrand and the third the variable after "d".
void MathCal::NodeDrawing::integral() {
  pos_here();
  {
    const int saved = c->Font->Height;
    c->Font->Height = saved * 2;
    write_in("∫", m.operator_color);
    // Must come before the SmallFont below, which saves the current height and restores it;
    // otherwise the integrand would be drawn at double height.
    c->Font->Height = saved;
  }
  {
    SmallFont f(c, size);
    const int xs = m.cursor_x;
    // Aligns the upper limit with the top of the head and the lower one with its bottom. For a
    // head 40 high and limits 10 high the centres lie 15 above and 15 below the line.
    m.cursor_y = n->pos_y + n->first->box_height / 2 - n->head_height / 2;
    draw(n->first);
    m.cursor_x = xs;
    if (TreeNode* lower = n->first->next) {
      m.cursor_y = n->pos_y + n->head_height / 2 - lower->box_height / 2;
      draw(lower);
    }
  }
  m.cursor_x = n->pos_x + n->head_width;
  m.cursor_y = n->pos_y;
  if (is_compound(n->second)) {
    draw_bracketed(n->second);
  } else {
    m.cursor_x += 2;
    draw(n->second);
  }
  write_in("d", m.operator_color);
  draw(n->third);
}

void MathCal::NodeDrawing::fraction() {
  // Centres the fraction on the line as derivative() does; a missing denominator counts as height
  // 0.
  m.cursor_y += (n->first->box_height - (n->second ? n->second->box_height : 0)) / 2;
  pos_here();
  auto part = [&](TreeNode* k) {
    if (!k) return;
    if (construct_of(k) == Construct::Bracket) {
      // bracket() is not run for this node, so its anchor has to be set here.
      k->pos_x = m.cursor_x;
      k->pos_y = m.cursor_y;
      draw(k->first);  // a bracket under a bar loses its brackets
    } else {
      draw(k);
    }
  };
  m.cursor_x = n->pos_x + (n->head_width - n->first->box_width) / 2;
  // Leaves 2 pixels between part and bar: a numerator 20 high is centred 12 above the bar, so its
  // lower edge ends 2 above it.
  m.cursor_y = n->pos_y - n->first->box_height / 2 - 2;
  part(n->first);
  if (n->second) {
    m.cursor_x = n->pos_x + (n->head_width - n->second->box_width) / 2;
    m.cursor_y = n->pos_y + n->second->box_height / 2 + 2;
    part(n->second);
  }
  m.draw_fraction_bar(n, c);
  m.cursor_x = n->pos_x + n->head_width + 2;
  m.cursor_y = y0;
}

void MathCal::NodeDrawing::bracket() {
  pos_here();
  m.draw_open_bracket(n, c);
  draw(n->first);
  m.cursor_y = y0;
  m.draw_close_bracket(n, c);
}

void MathCal::NodeDrawing::named_function() {
  pos_here();
  write_in(n->text, m.function_color);
  // As the base of a power, the function leaves a gap as wide as the exponent between its name and
  // its argument. For a trigonometric base power() then goes back and draws the exponent into that
  // gap. This depends on the parent links being set.
  if (n->parent && n->parent->second == n) {
    const AnsiString p = lower_ascii(n->parent->text);
    if ((p == "cub" || p == "ind") && n->parent->first) m.cursor_x += n->parent->first->box_width;
  }
  if (is_compound(n->first)) {
    draw_bracketed(n->first);
  } else {
    m.cursor_x += 5;
    draw(n->first);
  }
}

void MathCal::NodeDrawing::logarithm() {
  pos_here();
  write_in(n->text, m.operator_color);
  {
    SmallFont f(c, size);
    m.cursor_x = n->pos_x + n->head_width;
    m.cursor_y = n->pos_y + n->head_height / 2;
    draw(n->first);
  }
  // The base of the logarithm was drawn at script size, and the argument starts after its measured
  // width, back on the main line. A fraction as argument gets no brackets; other compound
  // arguments do.
  m.cursor_x = n->pos_x + n->head_width + n->first->box_width;
  m.cursor_y = n->pos_y;
  if (n->second && is_compound(n->second) && lower_ascii(n->second->text) != "div") draw_bracketed(n->second);
  else draw(n->second);
}

void MathCal::NodeDrawing::user_function() {
  pos_here();
  write_in(n->text, m.function_color);
  m.draw_open_bracket(n, c);
  TreeNode* args[] = {n->first, n->second, n->third};
  bool any = false;
  // Missing arguments are passed over and a comma is written only between those present, so a
  // first and a third argument give "f(x,y)" without a double comma.
  for (TreeNode* a : args) {
    if (!a) continue;
    if (any) m.draw_text(",", c);
    any = true;
    draw(a);
    m.cursor_y = n->pos_y;
  }
  m.draw_close_bracket(n, c);
  m.cursor_y = n->pos_y;
}

void MathCal::NodeDrawing::square_root() {
  pos_here();
  // Leaves room for the slanted part of the root sign: a head 30 high moves the radicand 12 to the
  // right. The sign itself is drawn afterwards from the node's anchor.
  m.cursor_x = int(n->pos_x + 0.4 * n->head_height);
  m.cursor_y = n->pos_y + 2;
  draw(n->first);
  m.draw_root_sign(n, c);
  m.cursor_x = n->pos_x + n->box_width;
  m.cursor_y = n->pos_y;
}

void MathCal::NodeDrawing::limit() {
  int s;
  {
    SmallFont f(c, size);
    // Width of the line under the word, with the arrow measured at script size like the text
    // beside it.
    s = tw(c, "→") + n->first->box_width + (n->second ? n->second->box_width : 0);
  }
  // The wider of word and lower line starts at x0 and the other is centred on it. With a word 24
  // wide and a line of 40, the word starts 8 further right and the line at x0.
  n->pos_x = n->head_width < s ? x0 + (s - n->head_width) / 2 : x0;
  n->pos_y = y0;
  const TFont font_copy = *c->Font;
  const int r = m.glyph_ink_row(n, -1, font_copy);
  // The ink row counts from the top of the head's box, hence the half head height taken off.
  // Adding half the taller part puts that part's upper edge right at the word's last inked row.
  m.cursor_y =
      r + n->pos_y + std::max(n->first->box_height, n->second ? n->second->box_height : 0) / 2 - n->head_height / 2;
  m.cursor_x = n->pos_x + (n->head_width - s) / 2;
  int e;
  {
    SmallFont f(c, size);
    draw(n->first);
    m.draw_text("→", c);
    draw(n->second);
    e = std::max(m.cursor_x, n->pos_x + n->head_width);
  }
  m.cursor_x = n->pos_x;
  m.cursor_y = n->pos_y;
  write_in(n->text, m.operator_color);
  m.cursor_x = e + 2;
  m.cursor_y = n->pos_y;
  // An f node writes its own brackets in user_function(), so a second pair is avoided here.
  if (is_compound(n->third) && lower_ascii(n->third->text) != "f") draw_bracketed(n->third);
  else draw(n->third);
  m.cursor_y = n->pos_y;
}

void MathCal::NodeDrawing::big_operator() {
  // What remains of the box without the third child is the column shared by the operator and its
  // limits.
  const int col = n->box_width - (n->third ? n->third->box_width : 0);
  n->pos_x = n->head_width < col ? x0 + (col - n->head_width) / 2 : x0;
  n->pos_y = y0;
  // Copied before the small font is set, because the ink rows asked for inside that scope concern
  // the operator at its full size.
  const TFont font_copy = *c->Font;
  int e;
  {
    SmallFont f(c, size);
    // The first child goes below the operator and the optional second one above it, each centred
    // on the operator. The operator itself is drawn last, after the font is back at full size.
    m.cursor_x = n->pos_x + (n->head_width - n->first->box_width) / 2;
    m.cursor_y = m.glyph_ink_row(n, -1, font_copy) + n->pos_y - n->head_height / 2 + n->first->box_height / 2;
    draw(n->first);
    const int e1 = m.cursor_x;
    if (n->second) {
      m.cursor_y = m.glyph_ink_row(n, +1, font_copy) + n->pos_y - n->head_height / 2 - n->second->box_height / 2;
      m.cursor_x = n->pos_x + (n->head_width - n->second->box_width) / 2;
      draw(n->second);
    }
    // Without an upper limit cursor_x still equals e1, so the lower limit alone decides where the
    // third child begins.
    e = std::max(m.cursor_x, e1);
  }
  m.cursor_x = n->pos_x;
  m.cursor_y = n->pos_y;
  write_in(display_symbol(name), m.operator_color);
  m.cursor_x = e;
  m.cursor_y = n->pos_y;
  if (is_compound(n->third)) draw_bracketed(n->third);
  else draw(n->third);
  m.cursor_y = n->pos_y;
}

void MathCal::NodeDrawing::nth_root() {
  const double t = 0.4 * n->head_height;
  // The part of the index that does not fit over the slant. With t = 12 and an index 15 wide the
  // root sign moves 3 to the right; an index of 12 or less moves nothing.
  const double o = t >= n->first->box_width ? 0 : n->first->box_width - t;
  n->pos_x = int(x0 + o);
  n->pos_y = y0 + 2;
  m.cursor_x = int(n->pos_x + t);
  m.cursor_y = n->pos_y;
  draw(n->second);
  m.draw_root_sign(n, c);
  {
    SmallFont f(c, size);
    m.cursor_x = int(n->pos_x + t - n->first->box_width) - 2;
    m.cursor_y = n->pos_y - n->head_height / 2;
    draw(n->first);
  }
  m.cursor_x = n->pos_x + n->box_width;
  m.cursor_y = y0;
}

// The second child is the base and the first the exponent. A simple base, or any base under "ind",
// is drawn plainly; a trigonometric base takes the exponent after its name; other compound bases
// are put in brackets.
void MathCal::NodeDrawing::power() {
  TreeNode* base = n->second;
  if (!base) return;
  const AnsiString base_name = lower_ascii(base->text);
  if (name == "ind" || !is_compound(base)) {
    draw(base);
    // The anchor is copied only after the base is drawn, because the base may move its own anchor,
    // as a fraction does.
    n->pos_x = base->pos_x;
    n->pos_y = base->pos_y;
    m.cursor_x = n->pos_x + n->head_width;
    // Raises the exponent by a third of the base's head: 7 pixels for a head 21 high.
    m.cursor_y = n->pos_y - base->head_height / 3;
    draw_small(n->first);
    m.cursor_y = n->pos_y;
  } else if (is_trig(base_name)) {
    draw(base);
    n->pos_x = base->pos_x;
    n->pos_y = base->pos_y;
    m.cursor_x = base->pos_x + base->head_width;
    m.cursor_y = n->pos_y - base->head_height / 3;
    draw_small(n->first);
    // The base's argument was shifted by the exponent's width, so the end of the whole is the
    // base's box plus that width.
    m.cursor_x = base->pos_x + n->first->box_width + base->box_width;
    m.cursor_y = n->pos_y;
  } else {
    m.draw_open_bracket(base, c);
    draw(base);
    n->pos_x = base->pos_x;
    n->pos_y = base->pos_y;
    m.draw_close_bracket(base, c);
    m.cursor_y = n->pos_y - base->box_height / 3;
    draw_small(n->first);
    m.cursor_y = n->pos_y;
    m.cursor_x += 5;
  }
}

void MathCal::NodeDrawing::exponential() {
  pos_here();
  write_in("e", m.operator_color);
  m.cursor_x = n->pos_x + n->head_width;
  m.cursor_y = n->pos_y - n->head_height / 3;
  draw_small(n->first);
  m.cursor_y = n->pos_y;
}

void MathCal::NodeDrawing::vector() {
  pos_here();
  draw(n->first);
  m.draw_vector_arrow(n, c);
  m.cursor_x = n->pos_x + n->box_width;
  m.cursor_y = n->pos_y;
}

void MathCal::NodeDrawing::absolute() {
  pos_here();
  c->Pen->Color = m.operator_color;
  c->MoveTo(n->pos_x, n->pos_y - n->head_height / 2);
  c->LineTo(n->pos_x, n->pos_y + n->head_height / 2);
  m.cursor_x += 5;
  draw(n->first);
  m.cursor_y = n->pos_y;
  m.cursor_x += 5;
  // Set again because the content may have changed the pen: a nested absolute value leaves it in
  // the text colour.
  c->Pen->Color = m.operator_color;
  c->MoveTo(m.cursor_x, m.cursor_y - n->head_height / 2);
  c->LineTo(m.cursor_x, m.cursor_y + n->head_height / 2);
  c->Pen->Color = m.text_color;
  m.cursor_x += 5;
}

void MathCal::NodeDrawing::factorial() {
  // A child that is already a round bracket draws its own pair, so none is added.
  if (is_compound(n->first) && n->first->text != "(") draw_bracketed(n->first);
  else draw(n->first);
  m.cursor_y = y0;
  pos_here();
  write_in("!", m.operator_color);
}

void MathCal::NodeDrawing::matrix() {
  pos_here();
  pen_and_brush(c, m.operator_color);
  if (name == "matrix") m.draw_matrix_brackets(n, c);
  else m.draw_determinant_bars(n, c);
  pen_and_brush(c, m.text_color);
  const int rows = n->rows, cols = n->columns;
  // The row and column counts are clamped at 0, as a negative count cast to size_t would ask for
  // an enormous vector.
  std::vector<int> row_h(std::size_t(std::max(rows, 0)), 0), col_w(std::size_t(std::max(cols, 0)), 0);
  {
    // A first walk finds the height of each row and the width of each column; a second walker then
    // starts again at the first cell to draw them.
    CellWalker cells(n);
    for (int r = 0; r < rows; ++r)
      for (int k = 0; k < cols; ++k) {
        TreeNode* cell = cells.take();
        const int hgt = m.measure_heights_at(cell, c, depth + 1);
        const int wid = m.measure_widths_at(cell, c, depth + 1);
        row_h[std::size_t(r)] = std::max(row_h[std::size_t(r)], hgt);
        col_w[std::size_t(k)] = std::max(col_w[std::size_t(k)], wid);
      }
  }
  CellWalker cells(n);
  int above = 0;
  for (int r = 0; r < rows; ++r) {
    above += row_h[std::size_t(r)];
    int left = 0;
    for (int k = 0; k < cols; ++k) {
      TreeNode* cell = cells.take();
      if (!cell) continue;
      // The cell's own size again: a reused cell was measured last.
      m.measure_heights_at(cell, c, depth + 1);
      m.measure_widths_at(cell, c, depth + 1);
      // "above" already includes the current row. For rows of 20 and 30 in a box 50 high the
      // centres are 15 above and 10 below the matrix's centre line, so the rows fill the box
      // exactly.
      m.cursor_y = n->pos_y + above - (row_h[std::size_t(r)] + n->box_height) / 2;
      // A margin of 10, a gap of 10 per column, the widths to the left, then centring. In the
      // second column, 20 wide after one of 12, a cell 8 wide starts at 10 + 10 + 12 + 6 = 38.
      m.cursor_x = n->pos_x + 10 + 10 * k + left + (col_w[std::size_t(k)] - cell->box_width) / 2;
      draw(cell);
      left += col_w[std::size_t(k)];
    }
  }
  m.cursor_x = n->pos_x + n->box_width;
  m.cursor_y = n->pos_y;
}

void MathCal::NodeDrawing::perm_comb() {
  pos_here();
  write_in(display_symbol(name), m.operator_color);
  const int xs = m.cursor_x;
  const TFont font_copy = *c->Font;
  {
    SmallFont f(c, size);
    m.cursor_y = m.glyph_ink_row(n, +1, font_copy) + n->pos_y - n->head_height / 2 - n->first->box_height / 2;
    draw(n->first);
    // Both scripts start directly after the symbol, so the pen goes back before the lower one is
    // drawn.
    m.cursor_x = xs;
    m.cursor_y = m.glyph_ink_row(n, -1, font_copy) + n->pos_y - n->head_height / 2;
    draw(n->second);
  }
  m.cursor_y = n->pos_y;
}

void MathCal::NodeDrawing::indices() {
  TreeNode* body = n->third;
  if (!body) return;
  // The body comes first because the scripts are placed from its anchor and box. The first child
  // becomes the upper script and the second the lower one, both starting at the body's right end.
  draw(body);
  const int xs = m.cursor_x;
  const TFont font_copy = *c->Font;
  {
    TextColorScope scope(m.text_color, m.script_color);
    SmallFont f(c, size);
    m.cursor_y = m.glyph_ink_row(body, +1, font_copy) + body->pos_y - body->box_height / 2 - n->first->box_height / 2;
    draw(n->first);
    m.cursor_x = xs;
    m.cursor_y = m.glyph_ink_row(body, -1, font_copy) + body->pos_y - body->box_height / 2;
    draw(n->second);
  }
  // draw_text left the canvas font in the script colour; the scope restored only the engine's
  // text_color.
  c->Font->Color = m.text_color;
  m.cursor_y = body->pos_y;
}

void MathCal::NodeDrawing::underscored() {
  const ScriptParts p = split_scripts(n->text);
  pos_here();
  m.draw_text(p.base, c);
  m.draw_upper_script(n, p.upper, c);
  m.draw_lower_script(n, p.lower, c);
  m.cursor_x = n->pos_x + n->box_width;
  m.cursor_y = n->pos_y;
}

void MathCal::NodeDrawing::system() {
  m.cursor_x -= 5;
  pos_here();
  {
    const int saved_height = c->Font->Height;
    const AnsiString saved_name = c->Font->Name;
    const TColor saved_pen = c->Pen->Color, saved_brush = c->Brush->Color;
    // The brace is a single character stretched by a font as high as the whole system; without a
    // measured height the current one is kept.
    c->Font->Height = n->box_height > 0 ? n->box_height : saved_height;
    pen_and_brush(c, m.bracket_color);
    c->Font->Name = "宋体";
    m.draw_text("{", c);
    c->Font->Name = saved_name;
    c->Font->Height = saved_height;
    c->Pen->Color = saved_pen;
    c->Brush->Color = saved_brush;
  }
  TreeNode* eq = n->second;
  const int r = ink_row("{", n->head_width, n->head_height, +1, *c->Font);
  // Puts the upper edge of the first equation at the brace's first inked row.
  m.cursor_y = r + n->pos_y + (eq ? eq->box_height : 0) / 2 - n->head_height / 2;
  const int xs = m.cursor_x;
  for (int k = 0; eq && k < n->list_count; ++k, eq = eq->next) {
    TreeNode* after = eq->next;
    draw(eq);
    m.cursor_x = xs;
    // Moves from centre to centre by half of each neighbour: equations 20 and 30 high lie 25
    // apart. This works because draw() returns the pen to the line it started on.
    if (after && k + 1 < n->list_count) m.cursor_y += (eq->box_height + after->box_height) / 2;
  }
  m.cursor_x = n->pos_x + n->box_width;
  m.cursor_y = n->pos_y;
}

void MathCal::NodeDrawing::conditional() {
  draw(n->second);
  m.cursor_y = y0;
  const TColor saved[6] = {m.text_color,     m.bracket_color,  m.condition_color,
                           m.operator_color, m.function_color, m.script_color};
  // Every role gets the condition colour, so operators, brackets and functions nested in a
  // condition match it. These are the engine's shared fields, hence the saved copies put back
  // below.
  m.text_color = m.bracket_color = m.operator_color = m.function_color = m.script_color = m.condition_color;
  // The gap before the conditions grows by 5 for each one, so two conditions stand 10 away from
  // the expression. A comma precedes every condition, the first included.
  m.cursor_x += 5 * n->list_count;
  TreeNode* cond = n->third;
  for (int k = 0; cond && k < n->list_count; ++k, cond = cond->next) {
    m.draw_text(",", c);
    draw(cond);
    m.cursor_y = y0;
  }
  m.text_color = saved[0];
  m.bracket_color = saved[1];
  m.condition_color = saved[2];
  m.operator_color = saved[3];
  m.function_color = saved[4];
  m.script_color = saved[5];
  c->Font->Color = m.text_color;
}

}  // namespace geomsim
