#include "geomsim/expr/spliced_text.h"

#include <string>
#include <vector>

#include "geomsim/expr/sign_scan.h"

namespace geomsim {

namespace {

using namespace sign_scan;

// The same conversion on the text as a list of bytes that a rewrite splices
// in place. Each pass keeps where its scan has got to: the text before that
// point holds no sign of the pass, and a rewrite changes the text only at the
// few bytes around its splices, which are looked at again. A bracket that
// pairs up (the text's own pairs and those a rewrite puts around balanced
// operands) remembers its partner, so that the operand walks step over a
// finished sub-expression in one step. A bracket that pairs with nothing
// (counting every kind of bracket alike, as the walks do) is kept in one of
// two lists in text order: a left walk that meets such a ")" runs off the
// start of the text and a right walk that meets such a "(" runs off its end,
// so both stop there at once instead of stepping over the whole text. Whenever a
// rewrite could make a sign where the passes would not look for one (a sign
// of a lower pass, a sign before the scan's point, a two-byte pair read out
// of step), the conversion stops there and leaves the rest to the plain
// form, so that the result is always the plain form's.
// A byte of a spliced text with its neighbours and, for a bracket that pairs
// up, its partner (-1: none); a bracket that pairs with nothing has its
// neighbours in the list of such brackets of its kind (lp, ln) instead.
struct SpliceNode {
  int nx = -1, pv = -1, mate = -1;
  int lp = -1, ln = -1;
  bool loose = false;
  char c = 0;
};

// The nodes of a spliced text. One list serves every conversion of a thread,
// so that converting a long text again touches no fresh memory; a list grown
// past what an ordinary expression needs is let go after use.
struct SpliceNodes {
  std::vector<SpliceNode> nodes;

  static constexpr std::size_t KEPT = std::size_t(1) << 20;  // bytes of text and rewrites

  void release_if_large() {
    if (nodes.capacity() > KEPT) nodes = std::vector<SpliceNode>{};
  }
};

class SplicedText {
public:
  SplicedText(const std::string& s, SpliceNodes& list) : n_(list.nodes) {
    n_.clear();
    const int n = int(s.size());
    // A rewrite adds a name, "(" and ")" for a sign of one or two bytes, so
    // the text rarely grows past four times its length: room for that up
    // front keeps the byte lists from being copied as they grow.
    const std::size_t room = 4 * std::size_t(n) + 16;
    n_.reserve(room);
    add(0);  // the two ends
    add(0);
    int last = HEAD;
    for (int i = 0; i < n; ++i) {
      const int k = add(s[std::size_t(i)]);
      link(last, k);
      last = k;
    }
    link(last, TAIL);
    pair_brackets();
  }

  std::string text() const {
    std::string out;
    out.reserve(n_.size());
    for (int k = n_[HEAD].nx; k != TAIL; k = n_[std::size_t(k)].nx) out += n_[std::size_t(k)].c;
    return out;
  }

  // Whether the conversion finished (false: it stopped where the plain form
  // is to take the next step).
  bool convert() {
    // A pass's scan starts at the text's first byte once the passes below
    // it have no sign left.
    int pass = 1, cursor = first();
    while (pass <= 6) {
      const int at = scan(cursor, pass);
      if (at < 0) {
        ++pass;
        cursor = first();
        continue;
      }
      const Found g = sign_at(at, pass);
      const int resume = rewrite(at, g, pass);
      if (resume < 0) return false;
      cursor = resume;
    }
    return true;
  }

private:
  static constexpr int HEAD = 0, TAIL = 1;

  struct Found {
    int length = 0;  // 0: no sign
    const char* name = nullptr;
  };

  // Brackets that pair with nothing, in text order.
  struct LooseList {
    int head = -1, tail = -1;
  };

  std::vector<SpliceNode>& n_;
  LooseList loose_closers_, loose_openers_;

  int add(char c) {
    n_.push_back({-1, -1, -1, -1, -1, false, c});
    return int(n_.size()) - 1;
  }
  void link(int a, int b) {
    n_[std::size_t(a)].nx = b;
    n_[std::size_t(b)].pv = a;
  }
  // Puts the bytes of t before k; returns the first (k when t is empty).
  int insert_before(int k, const char* t) {
    int first_new = -1;
    for (; *t; ++t) {
      const int n = add(*t);
      link(n_[std::size_t(k)].pv, n);
      link(n, k);
      if (first_new < 0) first_new = n;
    }
    return first_new < 0 ? k : first_new;
  }
  void unlink(int k) { link(n_[std::size_t(k)].pv, n_[std::size_t(k)].nx); }

  // Neighbours; -1 past either end.
  int first() const { return next(HEAD); }
  int next(int k) const {
    const int n = n_[std::size_t(k)].nx;
    return n == TAIL ? -1 : n;
  }
  int prev(int k) const {
    const int p = n_[std::size_t(k)].pv;
    return p == HEAD ? -1 : p;
  }
  char c(int k) const { return n_[std::size_t(k)].c; }
  U8 u(int k) const { return U8(n_[std::size_t(k)].c); }

  bool pair_at(int k, U8 trail) const {
    const int n = next(k);
    return n >= 0 && u(k) == LEAD && u(n) == trail;
  }
  bool two_byte_sign_at(int k) const {
    const int n = next(k);
    return n >= 0 && u(k) == LEAD && is_sign_trail(u(n));
  }
  bool two_byte_sign_ending(int k) const {
    const int p = prev(k);
    return p >= 0 && two_byte_sign_at(p);
  }

  bool delimits(Walk w, int k) const {
    const char ch = c(k);
    if (w == Walk::LeftMul && ch == '-') {
      const int p = prev(k);
      return !(p < 0 || c(p) == '(');
    }
    switch (w) {
      case Walk::LeftMul:
        return ch == ';' || ch == ' ' || ch == ':' || ch == '+' || ch == '>' || ch == '<' || ch == '=';
      case Walk::RightMul:
        return ch == '+' || ch == '-' || ch == ';' || ch == ' ' || ch == ':' || ch == '*' || ch == '/' || ch == '>' ||
               ch == '<' || ch == '=';
      case Walk::LeftFac:
        return ch == ';' || ch == ' ' || ch == '+' || ch == '-' || ch == '*' || ch == '/' || ch == ':' || ch == '>' ||
               ch == '<' || ch == '%' || ch == '=';
      case Walk::RightSign:
        return ch == '=' || ch == ';' || ch == '+' || ch == '-' || ch == '*' || ch == '/' || ch == '>' || ch == '<' ||
               ch == '%' || ch == ' ' || ch == ':';
      case Walk::LeftRel: return ch == ';' || ch == ':';
      case Walk::RightRel: return ch == ';' || ch == ' ' || ch == ':';
    }
    return false;
  }

  // First byte of the left operand ending before `sign` (`sign` itself when
  // it is empty); `balanced` tells whether its brackets pair up. A walk that
  // meets a ")" pairing with nothing runs off the start: `loose` is that ")".
  int left_start(int sign, Walk w, bool& balanced, int& loose) const {
    int depth = 0;
    balanced = true;
    loose = -1;
    int after = sign;
    for (int k = prev(sign); k >= 0; after = k, k = prev(k)) {
      const char ch = c(k);
      if (is_closer(ch)) {
        const SpliceNode& b = n_[std::size_t(k)];
        if (b.mate >= 0) k = b.mate;
        else if (b.loose) {
          balanced = false;
          loose = k;
          return first();
        } else ++depth;
      } else if (is_opener(ch)) {
        if (--depth < 0) return after;
      } else if (depth == 0) {
        if (two_byte_sign_ending(k) || delimits(w, k)) return after;
      }
    }
    balanced = depth == 0;
    return after;
  }

  // The byte ending the right operand that starts at `from` (TAIL at the
  // end). A walk that meets a "(" pairing with nothing runs off the end:
  // `loose` is that "(".
  int right_end(int from, Walk w, bool& balanced, int& loose) const {
    int depth = 0;
    balanced = true;
    loose = -1;
    for (int k = from; k >= 0 && k != TAIL; k = next(k)) {
      const char ch = c(k);
      if (is_opener(ch)) {
        const SpliceNode& b = n_[std::size_t(k)];
        if (b.mate >= 0) k = b.mate;
        else if (b.loose) {
          balanced = false;
          loose = k;
          return TAIL;
        } else ++depth;
      } else if (is_closer(ch)) {
        if (--depth < 0) return k;
      } else if (depth == 0) {
        if (two_byte_sign_at(k) || delimits(w, k)) return k;
      }
    }
    balanced = depth == 0;
    return TAIL;
  }

  bool is_operand_sign(int k) const {
    const int p = prev(k);
    if (p < 0) return true;
    const char ch = c(p);
    if (ch == ';' || ch == ' ' || ch == ':' || ch == '=' || ch == '>' || ch == '*' || ch == '/' || ch == '<' ||
        ch == '%' || ch == '(' || ch == '[' || ch == '{')
      return true;
    const int pp = prev(p);
    if (pp >= 0 && u(pp) == LEAD) {
      const U8 t = u(p);
      return is_sign_trail(t) && t != PLUSMINUS;
    }
    return false;
  }

  // The sign of `pass` a scan standing at k would take.
  Found sign_at(int k, int pass) const {
    const char ch = c(k);
    switch (pass) {
      case 1:
        if (ch == '!') return {1, "fac"};
        break;
      case 2:
        if (ch == '*') return {1, "muw"};
        if (ch == '/') return {1, "div"};
        if (ch == '%') return {1, "mod"};
        if (pair_at(k, DOT)) return {2, "mud"};
        if (pair_at(k, TIMES)) return {2, "mul"};
        break;
      case 3:
      case 4: {
        const bool plusminus = pair_at(k, PLUSMINUS);
        if (ch != '-' && ch != '+' && !plusminus) break;
        if (ch == '-' && prev(k) >= 0 && c(prev(k)) == '_') break;
        if (is_operand_sign(k) != (pass == 3)) break;
        const int len = plusminus ? 2 : 1;
        if (pass == 3) return {len, ch == '-' ? "mus" : (ch == '+' ? "pos" : "pom")};
        return {len, ch == '-' ? "sub" : (ch == '+' ? "add" : "aoc")};
      }
      case 5:
        if (ch == '>' || ch == '<') {
          const int n = next(k);
          const bool eq = n >= 0 && c(n) == '=';
          if (ch == '>') return {eq ? 2 : 1, eq ? "ges" : "gts"};
          return {eq ? 2 : 1, eq ? "les" : "lts"};
        }
        break;
      case 6:
        if (ch == '=') return {1, "eql"};
        if (pair_at(k, NE)) return {2, "nes"};
        if (pair_at(k, EQUIV)) return {2, "usu"};
        if (pair_at(k, APPROX)) return {2, "app"};
        if (pair_at(k, TO)) return {2, "inc"};
        if (pair_at(k, PERP)) return {2, "upr"};
        if (pair_at(k, PARALLEL)) return {2, "par"};
        if (pair_at(k, CONG)) return {2, "res"};
        if (pair_at(k, SIMILAR)) return {2, "gru"};
        break;
    }
    return {};
  }

  // The first sign of `pass` from k on (k read in step with the pairs).
  int scan(int k, int pass) const {
    while (k >= 0) {
      if (sign_at(k, pass).length) return k;
      // The trail byte of a GBK pair is never read as a sign.
      if (u(k) >= 0x81 && next(k) >= 0) k = next(k);
      k = next(k);
    }
    return -1;
  }

  // Whether a scan from the start reads k in step (not as a trail byte):
  // the bytes of 0x81 and above just before k are even in number.
  bool in_step(int k) const {
    if (k < 0 || k == TAIL) return true;
    int high = 0;
    for (int p = prev(k); p >= 0 && u(p) >= 0x81; p = prev(p)) ++high;
    return high % 2 == 0;
  }

  // Whether any of the bytes ks reads as a sign of a pass below `pass`, or
  // of `pass` itself when `same` holds.
  // A byte a scan reads as the second of a pair is no sign: the rewrites
  // splice only where a pair begins, so it stays the second.
  bool makes_sign(std::initializer_list<int> ks, int pass, bool same) const {
    for (int k : ks) {
      if (k < 0 || k == TAIL || k == HEAD || !in_step(k)) continue;
      for (int q = 1; q < pass + (same ? 1 : 0); ++q)
        if (sign_at(k, q).length) return true;
    }
    return false;
  }

  // Rewrites the sign g at `at`; returns where the scan of the pass goes on,
  // or -1 where the plain form is to go on (the list then holds a text the
  // plain form passes through, the rewrite done or not yet).
  int rewrite(int at, const Found& g, int pass) {
    const int after_sign = g.length == 2 ? next(at) : at;
    const int rest = n_[std::size_t(after_sign)].nx;  // first byte after the sign (TAIL at the end)
    if (pass == 1) {
      bool bal = true;
      int loose = -1;
      const int from = left_start(at, Walk::LeftFac, bal, loose);
      if (!in_step(from) || (!bal && loose < 0)) return -1;
      const int before = prev(from);
      const int open_first = insert_before(from, "fac(");
      const int open = prev(from >= 0 && from != at ? from : at);
      n_[std::size_t(at)].c = ')';  // the sign's byte closes the form
      if (bal) pair(open, at);
      else closes_from_start(at, loose);
      const int l0 = from != at ? from : -1;
      const int l1 = l0 >= 0 && next(l0) != at ? next(l0) : -1;
      const int r0 = next(at), r1 = r0 >= 0 ? next(r0) : -1;
      if (makes_sign({before, open_first, l0, l1, prev(at)}, pass, true)) return -1;
      if (makes_sign({at, r0, r1}, pass, false)) return -1;
      (void)rest;
      return at;
    }
    if (pass == 3) {
      bool bal = true;
      int loose = -1;
      const int r_first = rest;  // TAIL when the operand is empty at the end
      const int to = right_end(r_first == TAIL ? -1 : r_first, Walk::RightSign, bal, loose);
      if (!in_step(to) || (!bal && loose < 0)) return -1;
      const int before = prev(at);
      // The sign goes; "name(" takes its place and ")" closes the operand.
      const int name_first = insert_before(at, g.name);
      insert_before(at, "(");
      const int open = prev(at);
      if (g.length == 2) unlink(next(at));
      unlink(at);
      const int close = insert_before(to, ")");
      if (bal) pair(open, close);
      else opens_to_end(open, loose);
      const int r0 = next(open), r1 = r0 >= 0 && r0 != close ? next(r0) : -1;
      const int last_r = prev(close);
      const int a0 = next(close), a1 = a0 >= 0 ? next(a0) : -1;
      if (makes_sign({before}, pass, true)) return -1;
      if (makes_sign({name_first, open, r0, r1, last_r, close, a0, a1}, pass, false)) return -1;
      return name_first;
    }
    const bool mul = pass == 2 || pass == 4;
    const Walk lw = mul ? Walk::LeftMul : Walk::LeftRel, rw = mul ? Walk::RightMul : Walk::RightRel;
    bool lbal = true, rbal = true;
    int lloose = -1, rloose = -1;
    const int from = left_start(at, lw, lbal, lloose);
    const int to = right_end(rest == TAIL ? -1 : rest, rw, rbal, rloose);
    if (!in_step(from) || !in_step(rest == TAIL ? -1 : rest) || !in_step(to)) return -1;
    if ((!lbal && lloose < 0) || (!rbal && rloose < 0)) return -1;
    const int before = prev(from);
    const int name_first = insert_before(from, g.name);
    insert_before(from, "(");
    const int open = prev(from);
    if (g.length == 2) unlink(next(at));
    n_[std::size_t(at)].c = ';';
    const int close = insert_before(to, ")");
    if (lbal && rbal) pair(open, close);
    else if (!lbal && rbal) closes_from_start(close, lloose);
    else if (lbal && !rbal) opens_to_end(open, rloose);
    else {
      // Both operands run off the text: the new "(" at the start takes the
      // first loose ")", the new ")" at the end the last loose "(".
      drop(loose_closers_, loose_closers_.head);
      drop(loose_openers_, loose_openers_.tail);
    }
    const int l0 = from != at ? from : -1;
    const int l1 = l0 >= 0 && next(l0) != at ? next(l0) : -1;
    const int last_l = prev(at) != open ? prev(at) : -1;
    const int r0 = next(at) != close ? next(at) : -1;
    const int r1 = r0 >= 0 && next(r0) != close ? next(r0) : -1;
    const int last_r = prev(close) != at ? prev(close) : -1;
    const int a0 = next(close), a1 = a0 >= 0 ? next(a0) : -1;
    if (makes_sign({before, name_first, open, l0, l1, last_l}, pass, true)) return -1;
    if (makes_sign({at, r0, r1, last_r, close, a0, a1}, pass, false)) return -1;
    return at;
  }

  void pair(int open, int close) {
    n_[std::size_t(open)].mate = close;
    n_[std::size_t(close)].mate = open;
  }

  // Pairs the text's own brackets as the walks count them (every kind
  // alike); those left over go to the loose lists.
  void pair_brackets() {
    std::vector<int> open;
    for (int k = first(); k >= 0; k = next(k)) {
      if (is_opener(c(k))) open.push_back(k);
      else if (is_closer(c(k))) {
        if (open.empty()) put_after(loose_closers_, loose_closers_.tail, k);
        else {
          pair(open.back(), k);
          open.pop_back();
        }
      }
    }
    for (int k : open) put_after(loose_openers_, loose_openers_.tail, k);
  }

  // List edits; `where` -1 puts k at the head (put_after) or the tail
  // (put_before).
  void put_after(LooseList& l, int where, int k) {
    SpliceNode& b = n_[std::size_t(k)];
    b.loose = true;
    b.lp = where;
    b.ln = where < 0 ? l.head : n_[std::size_t(where)].ln;
    if (b.lp >= 0) n_[std::size_t(b.lp)].ln = k;
    else l.head = k;
    if (b.ln >= 0) n_[std::size_t(b.ln)].lp = k;
    else l.tail = k;
  }
  void put_before(LooseList& l, int where, int k) { put_after(l, where < 0 ? l.tail : n_[std::size_t(where)].lp, k); }
  void drop(LooseList& l, int k) {
    if (k < 0) return;
    SpliceNode& b = n_[std::size_t(k)];
    if (b.lp >= 0) n_[std::size_t(b.lp)].ln = b.ln;
    else l.head = b.ln;
    if (b.ln >= 0) n_[std::size_t(b.ln)].lp = b.lp;
    else l.tail = b.lp;
    b.loose = false;
    b.lp = b.ln = -1;
  }

  // A rewrite whose left operand ran off the start (over the loose ")"
  // `met`, the last one before its sign) and whose right operand paired up:
  // its "(" at the start takes the first loose ")", and its ")" `close`
  // pairs with nothing, coming right after `met` in text order.
  void closes_from_start(int close, int met) {
    put_after(loose_closers_, met, close);
    drop(loose_closers_, loose_closers_.head);
  }
  // The mirror image: a right operand that ran off the end over the loose
  // "(" `met` (the first after its sign) and a left operand that paired up.
  void opens_to_end(int open, int met) {
    put_before(loose_openers_, met, open);
    drop(loose_openers_, loose_openers_.tail);
  }
};

}  // namespace

std::string spliced_function_notation(std::string s) {
  // Where the spliced conversion stops, one plain rewrite takes the text past
  // the spot and the spliced conversion starts again on what it left (the
  // rewrites depend on nothing but the text).
  thread_local SpliceNodes list;
  for (;;) {
    SplicedText spliced(s, list);
    const bool done = spliced.convert();
    s = spliced.text();
    if (done || !sign_scan::rewrite_first_sign(s)) break;
  }
  list.release_if_large();
  return s;
}

}  // namespace geomsim
