// The two measuring passes: heights first, then widths, which read the
// heights (radical signs and braces grow with their contents).
#include <algorithm>

#include "geomsim/expr/math_cal.h"
#include "geomsim/typeset/construct.h"
#include "platform/vcl/graphics.h"

namespace geomsim {

using namespace typeset;

int MathCal::measure_heights(TreeNode* node, TCanvas* canvas) {
  if (job_failed_ || !canvas) return 0;
  return measure_heights_at(node, canvas, 0);
}

int MathCal::measure_widths(TreeNode* node, TCanvas* canvas) {
  if (job_failed_ || !canvas) return 0;
  return measure_widths_at(node, canvas, 0);
}

// Works from the leaves up. head_height is the height of the node's own sign or main line,
// box_height that of the whole construct, and the box height is what the parent receives. Both are
// zeroed first, so a broken or too deeply nested node reports 0 rather than a value from an
// earlier run; its children are not visited.
int MathCal::measure_heights_at(TreeNode* n, TCanvas* c, int depth) {
  if (!n) return 0;
  n->head_height = n->box_height = 0;
  if (n->broken || depth > MAX_NESTING + 2) return 0;
  const int size = c->Font->Size();
  auto h = [&](TreeNode* k) { return measure_heights_at(k, c, depth + 1); };
  // Measures a child as a script. The font object lives only for this call, and the child reads
  // the canvas size afresh, so a script inside a script starts from the size already set here.
  auto small = [&](TreeNode* k) {
    SmallFont f(c, size);
    return measure_heights_at(k, c, depth + 1);
  };
  int hh = 0, bh = 0;
  switch (construct_of(n)) {
    case Construct::None: break;
    case Construct::Leaf: hh = bh = th(c, n->text); break;
    case Construct::System: {
      int k = 0;
      // Stops at the end of the chain or at list_count, whichever comes first. The gaps below use
      // k, the number of equations really met: heights of 20, 20 and 30 give 70 + 2 * 5 = 80.
      for (TreeNode* e = n->second; e && k < n->list_count; e = e->next, ++k) bh += h(e);
      if (k > 1) bh += 5 * (k - 1);
      hh = bh;
      break;
    }
    case Construct::Conditional: {
      bh = h(n->second);
      int k = 0;
      for (TreeNode* e = n->third; e && k < n->list_count; e = e->next, ++k) bh = std::max(bh, h(e));
      hh = bh;
      break;
    }
    case Construct::Fraction:
    case Construct::Derivative:
      // The extra 1 is the bar, which is also the head height, and 5 is spacing: two parts of 20
      // give 46.
      bh = h(n->first) + h(n->second) + 1 + 5;
      hh = 1;
      break;
    case Construct::DoubleArrow:
      bh = std::max(h(n->first), h(n->second));
      hh = th(c, "=");
      break;
    case Construct::Integral: {
      const int saved = c->Font->Height;
      // The integral sign is measured at twice the font height. The old height must be back before
      // the children are measured, or they would grow as well.
      c->Font->Height = saved * 2;
      hh = th(c, "∫");
      c->Font->Height = saved;
      // The results are dropped on purpose: the limits need their own boxes filled in but don't
      // add to the height of the integral. The node must have a first child here, as its next link
      // is followed.
      small(n->first);
      small(n->first->next);
      bh = std::max({hh, h(n->second), h(n->third)});
      break;
    }
    case Construct::Vector: bh = hh = h(n->first) + 5; break;
    case Construct::Power:
      hh = h(n->second);
      // The exponent overlaps the base by half its height, so only the other half counts: a base
      // of 20 with an exponent of 12 gives 26.
      bh = hh + small(n->first) / 2;
      break;
    case Construct::Exponential:
      hh = th(c, "e");
      bh = hh + small(n->first) / 2;
      break;
    case Construct::PrefixSign:
      hh = th(c, display_symbol(lower_ascii(n->text)));
      bh = h(n->first);
      break;
    case Construct::NamedFunction:
      hh = th(c, n->text);
      bh = h(n->first);
      break;
    case Construct::Logarithm:
      hh = th(c, n->text);
      bh = h(n->second) + small(n->first) / 2;
      break;
    case Construct::Limit: {
      hh = th(c, n->text);
      // The word and the taller of the two small parts below it form one stack; the body stands
      // beside it and decides the height only when it is at least one pixel taller.
      const int t = hh + std::max(small(n->first), small(n->second));
      const int f = h(n->third);
      bh = f >= t + 1 ? f : t + 1;
      break;
    }
    case Construct::BigOperator: {
      hh = th(c, display_symbol(lower_ascii(n->text)));
      // Both bounds and the sign stand above one another, so their heights add up, while the body
      // stands beside this stack.
      const int t = small(n->first) + small(n->second) + hh;
      const int body = h(n->third);
      bh = body >= t + 2 ? body : t;
      break;
    }
    case Construct::Absolute: bh = hh = h(n->first); break;
    case Construct::Factorial:
      bh = h(n->first);
      hh = th(c, "!");
      break;
    case Construct::SquareRoot: bh = hh = h(n->first) + 5; break;
    case Construct::NthRoot:
      hh = h(n->second) + 5;
      bh = hh + small(n->first);
      break;
    case Construct::Infix:
      bh = std::max(h(n->first), h(n->second));
      hh = th(c, display_symbol(lower_ascii(n->text)));
      break;
    case Construct::Bracket: bh = hh = std::max(h(n->first), th(c, n->text)); break;
    case Construct::Matrix: {
      // The walker hands out cells in row order, so take() must be called exactly once per cell. A
      // row is as tall as its tallest cell: rows of 20 and 30 give 55 with the margin.
      CellWalker cells(n);
      for (int r = 0; r < n->rows; ++r) {
        int tallest = 0;
        for (int k = 0; k < n->columns; ++k) tallest = std::max(tallest, h(cells.take()));
        bh += tallest;
      }
      bh += 5;
      hh = bh;
      break;
    }
    case Construct::Indices:
      hh = h(n->third);
      bh = small(n->first) / 2 + hh + small(n->second) / 2;
      break;
    case Construct::PermComb:
      hh = th(c, display_symbol(lower_ascii(n->text)));
      bh = small(n->first) / 2 + hh + small(n->second) / 2;
      break;
    case Construct::UserFunction: {
      // The last child present decides the number of arguments. Absent ones measure 0, so the
      // maximum below can include all three.
      const int args = n->third ? 3 : (n->second ? 2 : 1);
      hh = th(c, args == 1 ? "f()" : (args == 2 ? "f(,)" : "f(,,)"));
      hh = std::max({hh, h(n->first), h(n->second), h(n->third)});
      bh = hh;
      break;
    }
    case Construct::Underscored: {
      const ScriptParts p = split_scripts(n->text);
      hh = th(c, p.base);
      // The scripts are pieces of the node's own text, not children, so no recursion sets their
      // font. The base has to be measured before this line switches to the small one.
      SmallFont f(c, size);
      bh = hh + th(c, p.upper) / 2 + th(c, p.lower) / 2;
      break;
    }
  }
  n->head_height = hh;
  n->box_height = bh;
  return bh;
}

// Mirrors the height pass and fills head_width and box_width in the same bottom-up way. System,
// SquareRoot and NthRoot read the heights stored in the node, so those must come from the same
// tree and font.
int MathCal::measure_widths_at(TreeNode* n, TCanvas* c, int depth) {
  if (!n) return 0;
  n->head_width = n->box_width = 0;
  if (n->broken || depth > MAX_NESTING + 2) return 0;
  const int size = c->Font->Size();
  auto w = [&](TreeNode* k) { return measure_widths_at(k, c, depth + 1); };
  auto small = [&](TreeNode* k) {
    SmallFont f(c, size);
    return measure_widths_at(k, c, depth + 1);
  };
  // Room for a pair of brackets around a compound child that needs them.
  auto brackets = [&](TreeNode* k) {
    return (is_compound(k) && needs_brackets(lower_ascii(k->text))) ? tw(c, "()") : 0;
  };
  const AnsiString name = lower_ascii(n->text);
  int hw = 0, bw = 0;
  switch (construct_of(n)) {
    case Construct::None: break;
    case Construct::Leaf: hw = bw = tw(c, n->text); break;
    case Construct::System: {
      int widest = 0, k = 0;
      for (TreeNode* e = n->second; e && k < n->list_count; e = e->next, ++k) widest = std::max(widest, w(e));
      const int saved = c->Font->Height;
      // The brace is as tall as the whole system, so its width is taken at that font height. A box
      // height of 0 would not be a usable size and falls back to the current font.
      c->Font->Height = n->box_height > 0 ? n->box_height : saved;
      bw = widest + tw(c, "{") + 5;
      c->Font->Height = saved;
      hw = bw;
      break;
    }
    case Construct::Conditional: {
      int k = 0;
      for (TreeNode* e = n->third; e && k < n->list_count; e = e->next, ++k) bw += w(e);
      bw += w(n->second) + 5 * n->list_count;
      hw = bw;
      break;
    }
    case Construct::DoubleArrow:
      // Must agree with draw_double_arrow, which draws shafts of two "=" widths and adds 10 for
      // the heads.
      hw = 2 * tw(c, "=") + 10;
      bw = w(n->first) + w(n->second) + hw + 5;
      break;
    case Construct::Infix:
      hw = name == "muw" ? 0 : tw(c, display_symbol(name));
      bw = w(n->first) + w(n->second) + hw + 5;
      break;
    case Construct::PrefixSign:
      hw = tw(c, display_symbol(name));
      bw = w(n->first) + hw + 2;
      break;
    case Construct::Limit: {
      hw = tw(c, n->text);
      const int f = w(n->third);
      int sub;
      {
        // The braces end the small font before the calls to small() below. The row under the word
        // is the first part, the arrow and the second part. With a word of 30, a row of 12 + 10 +
        // 12 = 34 and a simple body of 50, the box is 50 + 34 + 2 = 86.
        SmallFont sf(c, size);
        sub = tw(c, "→");
      }
      sub += small(n->first) + small(n->second);
      bw = f + std::max(hw, sub) + (is_compound(n->third) ? brackets(n->third) : 2);
      break;
    }
    case Construct::UserFunction:
      if (n->third) hw = tw(c, "f(,,)") + w(n->first) + w(n->second) + w(n->third);
      else if (n->second) hw = tw(c, "f(,)") + w(n->first) + w(n->second);
      else hw = tw(c, "f()") + w(n->first);
      bw = hw;
      break;
    case Construct::Vector: hw = bw = w(n->first); break;
    case Construct::Power:
      hw = w(n->second);
      bw = hw + small(n->first) + brackets(n->second);
      break;
    case Construct::Exponential:
      hw = tw(c, "e");
      bw = hw + small(n->first);
      break;
    case Construct::Logarithm:
      hw = tw(c, n->text);
      bw = hw + w(n->second) + small(n->first) + brackets(n->second);
      break;
    case Construct::NamedFunction:
      hw = tw(c, n->text);
      bw = hw + w(n->first) + (is_compound(n->first) ? brackets(n->first) : 5);
      break;
    case Construct::Factorial:
      hw = tw(c, n->text);
      bw = tw(c, "!") + w(n->first) + brackets(n->first);
      break;
    case Construct::Fraction: {
      const int a = w(n->first), b = w(n->second);
      brackets(n->first);  // counted, as the editor's allowance expects
      brackets(n->second);
      bw = hw = std::max(a, b) + 10;
      break;
    }
    case Construct::Derivative: {
      const int a = w(n->first), b = w(n->second);
      const int d = brackets(n->first), f = brackets(n->second);
      bw = hw = std::max(a, b) + std::max(d, f) + tw(c, display_symbol(name)) + 10;
      // The children are widened by their own bracket room only now, because w() resets and
      // rewrites both widths. The drawn child then has space for its brackets inside its box.
      if (n->first) {
        n->first->head_width += d;
        n->first->box_width += d;
      }
      if (n->second) {
        n->second->head_width += f;
        n->second->box_width += f;
      }
      break;
    }
    case Construct::Integral: {
      hw = 2 * tw(c, "∫") + std::max(small(n->first), small(n->first->next));
      bw = tw(c, "d") + w(n->second) + w(n->third) + hw + (is_compound(n->second) ? brackets(n->second) : 2);
      break;
    }
    case Construct::Bracket:
    case Construct::Absolute: {
      // A bracket directly under a fraction takes no width, as the bar already groups its
      // contents. Absolute shares this case but keeps its width under a fraction too.
      const bool under_fraction =
          construct_of(n) == Construct::Bracket && n->parent && lower_ascii(n->parent->text) == "div";
      const int inner = w(n->first);
      hw = under_fraction ? 0 : tw(c, "()");
      bw = inner + hw;
      break;
    }
    case Construct::SquareRoot:
      // Uses the factor of draw_root_sign: a head 25 high takes 10 pixels. In the NthRoot case
      // below, an index wider than the sign sets the head width instead.
      hw = int(0.4 * n->head_height);
      bw = w(n->first) + hw;
      break;
    case Construct::NthRoot:
      hw = std::max(int(0.4 * n->head_height), small(n->first));
      bw = w(n->second) + hw;
      break;
    case Construct::BigOperator: {
      hw = tw(c, display_symbol(name));
      // Sign and bounds share one column, so a wide bound pushes the body to the right.
      const int column = std::max({hw, small(n->first), small(n->second)});
      bw = column + w(n->third) + brackets(n->third);
      break;
    }
    case Construct::Matrix: {
      // One slot per column, since a column is as wide as its widest cell in any row. Columns of
      // 20 and 30 give 50 + 2 * 10 + 12 = 82 for the box and 80 for the head. A negative column
      // count is treated as 0 so that the vector size can't wrap.
      std::vector<int> widest(std::size_t(std::max(0, n->columns)), 0);
      CellWalker cells(n);
      for (int r = 0; r < n->rows; ++r)
        for (int k = 0; k < n->columns; ++k) widest[std::size_t(k)] = std::max(widest[std::size_t(k)], w(cells.take()));
      for (int v : widest) bw += v;
      bw += 10 * n->columns + 12;
      hw = bw - 2;
      break;
    }
    case Construct::Indices:
      hw = w(n->third);
      bw = hw + std::max(small(n->first), small(n->second));
      break;
    case Construct::PermComb:
      hw = tw(c, display_symbol(name));
      bw = hw + std::max(small(n->first), small(n->second));
      break;
    case Construct::Underscored: {
      const ScriptParts p = split_scripts(n->text);
      hw = tw(c, p.base);
      SmallFont f(c, size);
      bw = hw + std::max(tw(c, p.upper), tw(c, p.lower));
      break;
    }
  }
  n->head_width = hw;
  n->box_width = bw;
  return bw;
}

}  // namespace geomsim
