#include "geomsim/expr/spliced_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "geomsim/expr/sign_scan.h"

namespace geomsim {

namespace {

using namespace sign_scan;

// The same conversion on the text as a list of bytes that a rewrite splices
// in place, each sign rewritten once, in the plain form's order (the first
// sign of the lowest pass). A bracket that pairs up (the text's own pairs and
// those a rewrite puts around balanced operands) remembers its partner, so
// that the operand walks step over a finished sub-expression in one step. A
// bracket that pairs with nothing (counting every kind of bracket alike, as
// the walks do) is kept in one of two lists in text order: a left walk that
// meets such a ")" runs off the start of the text and a right walk that
// meets such a "(" runs off its end, so both stop there at once instead of
// stepping over the whole text.
//
// Each byte knows whether a scan from the start reads it in step (not as the
// second byte of a pair) and carries an order label, so that two bytes
// compare in text order in one step. Each pass keeps where its scan has got
// to; the text before that point holds no sign of the pass but those kept in
// the pass's waiting list. A rewrite changes only the bytes around its
// splices: those bytes, the two after them (a sign reads the two bytes
// before it) and, where the splice changed which bytes pair up, the run of
// bytes of 0x81 and above after it are read again, and every sign found
// there that a scan would not reach any more (behind a pass's point, or of a
// pass already finished) waits in its pass's list. The next rewrite is the
// first waiting or scanned sign of the lowest pass that has one, as the
// plain form's.
//
// A byte of a spliced text with its neighbours and, for a bracket that pairs
// up, its partner (-1: none); a bracket that pairs with nothing has its
// neighbours in the list of such brackets of its kind (lp, ln) instead.
struct SpliceNode {
  int nx = -1, pv = -1, mate = -1;
  int lp = -1, ln = -1;
  std::uint64_t order = 0;  // increasing along the text
  int touched = 0;          // the rewrite that last made or changed the byte
  bool loose = false;
  bool in_step = true;
  bool gone = false;  // taken out of the text
  char c = 0;
};

// The nodes of a spliced text. One list serves every conversion of a thread,
// so that converting a long text again touches no fresh memory; a list grown
// past what an ordinary expression needs is let go after use.
struct SpliceNodes {
  std::vector<SpliceNode> nodes;
  std::vector<int> waiting[7];  // per pass, heaps of bytes in text order

  static constexpr std::size_t KEPT = std::size_t(1) << 20;  // bytes of text and rewrites

  void release_if_large() {
    if (nodes.capacity() > KEPT) nodes = std::vector<SpliceNode>{};
    for (std::vector<int>& w : waiting)
      if (w.capacity() > KEPT / 16) w = std::vector<int>{};
  }
};

class SplicedText {
public:
  SplicedText(const std::string& s, SpliceNodes& list) : n_(list.nodes), waiting_(list.waiting) {
    n_.clear();
    for (int p = 1; p <= 6; ++p) waiting_[p].clear();
    const int n = int(s.size());
    // A rewrite adds a name, "(" and ")" for a sign of one or two bytes, so
    // the text rarely grows past four times its length: room for that up
    // front keeps the byte lists from being copied as they grow.
    const std::size_t room = 4 * std::size_t(n) + 16;
    n_.reserve(room);
    add(0);  // the two ends
    add(0);
    n_[TAIL].order = LABELS;
    const std::uint64_t gap = LABELS / (std::uint64_t(n) + 1);
    int last = HEAD;
    bool step = true;
    for (int i = 0; i < n; ++i) {
      const int k = add(s[std::size_t(i)]);
      n_[std::size_t(k)].order = gap * std::uint64_t(i + 1);
      n_[std::size_t(k)].in_step = step;
      step = !(u(k) >= 0x81 && step);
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
    for (int p = 1; p <= 6; ++p) point_[p] = START;
    for (;;) {
      int pass = 1, at = -1;
      for (; pass <= 6; ++pass)
        if ((at = next_sign(pass)) >= 0) break;
      if (at < 0) return true;
      if (!rewrite(at, sign_at(at, pass), pass)) return false;
    }
  }

private:
  static constexpr int HEAD = 0, TAIL = 1;
  // Where a pass's scan stands besides a byte: not begun, or past the end.
  static constexpr int START = -2, END = -3;
  static constexpr std::uint64_t LABELS = std::uint64_t(1) << 62;

  struct Found {
    int length = 0;  // 0: no sign
    const char* name = nullptr;
  };

  // Brackets that pair with nothing, in text order.
  struct LooseList {
    int head = -1, tail = -1;
  };

  std::vector<SpliceNode>& n_;
  std::vector<int>* waiting_;
  LooseList loose_closers_, loose_openers_;
  int point_[7] = {};          // per pass: the byte its scan goes on from, START or END
  bool from_waiting_ = false;  // the sign next_sign gave waited in its list
  int rewrites_ = 0;

  int add(char c) {
    SpliceNode b;
    b.c = c;
    n_.push_back(b);
    return int(n_.size()) - 1;
  }
  void link(int a, int b) {
    n_[std::size_t(a)].nx = b;
    n_[std::size_t(b)].pv = a;
  }
  // Puts the bytes of t before k, marked as made by this rewrite, their
  // labels spread evenly between their neighbours'; returns the first (k
  // when t is empty).
  int insert_before(int k, const char* t) {
    const std::uint64_t count = std::strlen(t);
    if (count == 0) return k;
    int a = n_[std::size_t(k)].pv;
    make_room(a, k, count);
    const std::uint64_t low = n_[std::size_t(a)].order, gap = n_[std::size_t(k)].order - low;
    int first_new = -1;
    for (std::uint64_t i = 1; *t; ++t, ++i) {
      const int n = add(*t);
      SpliceNode& b = n_[std::size_t(n)];
      b.order = low + gap / (count + 1) * i;
      b.touched = rewrites_;
      link(a, n);
      link(n, k);
      a = n;
      if (first_new < 0) first_new = n;
    }
    return first_new;
  }
  void unlink(int k) {
    link(n_[std::size_t(k)].pv, n_[std::size_t(k)].nx);
    n_[std::size_t(k)].gone = true;
  }
  void change(int k, char c) {
    n_[std::size_t(k)].c = c;
    n_[std::size_t(k)].touched = rewrites_;
  }

  // Order labels: bytes put between a and b share the labels between
  // theirs. Where there is no room for `count` of them, the bytes around a
  // whose labels share the smallest aligned range that is sparse enough (the
  // allowed share of the range falling by a factor 1.5 per doubling of its
  // size) are spread over it evenly, so that each byte put in costs a few
  // label moves on average however the splices fall.
  bool before(int a, int b) const { return n_[std::size_t(a)].order < n_[std::size_t(b)].order; }
  void make_room(int a, int b, std::uint64_t count_new) {
    if (n_[std::size_t(b)].order - n_[std::size_t(a)].order > count_new) return;
    const int centre = a == HEAD ? b : a;
    const std::uint64_t label = n_[std::size_t(centre)].order;
    int lo = centre, hi = centre;
    std::uint64_t count = 1;
    double share = 1;
    for (int bits = 1; bits <= 62; ++bits) {
      const std::uint64_t size = std::uint64_t(1) << bits;
      const std::uint64_t base = label & ~(size - 1);
      for (int p = n_[std::size_t(lo)].pv; p != HEAD && n_[std::size_t(p)].order >= base; p = n_[std::size_t(p)].pv) {
        lo = p;
        ++count;
      }
      for (int q = n_[std::size_t(hi)].nx; q != TAIL && n_[std::size_t(q)].order - base < size;
           q = n_[std::size_t(q)].nx) {
        hi = q;
        ++count;
      }
      share /= 1.5;
      const std::uint64_t step = size / (count + 1);
      if ((double(count + 1) > double(size) * share || step <= count_new) && bits < 62) continue;
      std::uint64_t at = base;
      for (int k = lo;; k = n_[std::size_t(k)].nx) {
        n_[std::size_t(k)].order = at += step;
        if (k == hi) break;
      }
      return;
    }
  }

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
  // `loose` is that "(". `stepped`, when given, gets the "(" of each pair
  // the walk stepped over, in text order; `counted`: the walk counted its
  // depth over a bracket that does not pair up.
  int right_end(int from, Walk w, bool& balanced, int& loose, std::vector<int>* stepped = nullptr,
                bool* counted = nullptr) const {
    int depth = 0;
    balanced = true;
    loose = -1;
    for (int k = from; k >= 0 && k != TAIL; k = next(k)) {
      const char ch = c(k);
      if (is_opener(ch)) {
        const SpliceNode& b = n_[std::size_t(k)];
        if (b.mate >= 0) {
          if (stepped && depth == 0) stepped->push_back(k);
          k = b.mate;
        } else if (b.loose) {
          balanced = false;
          loose = k;
          return TAIL;
        } else {
          ++depth;
          if (counted) *counted = true;
        }
      } else if (is_closer(ch)) {
        if (--depth < 0) return k;
      } else if (depth == 0) {
        if (two_byte_sign_at(k) || delimits(w, k)) return k;
      }
    }
    balanced = depth == 0;
    return TAIL;
  }

  // The last rewrite's right operand: from `start` no byte outside the
  // pairs it stepped over (`pairs` from `first_pair` on, in text order) ends
  // an operand of the walk's kind before `end`, and the rewrite put its ")"
  // `close` just before `end`. A walk of the same kind by the next rewrite
  // that starts inside that stretch and outside those pairs, where nothing
  // else changed, ends at that ")": in a chain such as "a%b%c%..." or
  // "a<(b)<(c)<..." each right operand runs to the end of the one before.
  struct OperandRun {
    Walk w = Walk::RightSign;
    int start = -1, close = -1, rewrite = -1;
    std::vector<int> pairs;
    std::size_t first_pair = 0;
  };
  OperandRun run_;

  int operand_end(int from, Walk w, bool& balanced, int& loose) {
    OperandRun& r = run_;
    const bool follows = from >= 0 && r.rewrite == rewrites_ && r.w == w && r.close >= 0 && before(r.start, from) &&
                         before(from, r.close);
    r.rewrite = -1;
    if (follows) {
      while (r.first_pair < r.pairs.size() && before(n_[std::size_t(r.pairs[r.first_pair])].mate, from)) ++r.first_pair;
      const bool inside_pair = r.first_pair < r.pairs.size() && before(r.pairs[r.first_pair], from);
      if (!inside_pair) {
        balanced = true;
        loose = -1;
        const int end = r.close;
        r.start = from;
        r.close = -1;
        r.rewrite = rewrites_ + 1;
        return end;
      }
    }
    r.pairs.clear();
    r.first_pair = 0;
    bool counted = false;
    const int to = right_end(from, w, balanced, loose, &r.pairs, &counted);
    if (from >= 0 && balanced && !counted) {
      r.w = w;
      r.start = from;
      r.close = -1;
      r.rewrite = rewrites_ + 1;
    }
    return to;
  }
  // The ")" a rewrite put before its right operand's end.
  void closed_operand(int close) {
    if (run_.rewrite == rewrites_) run_.close = close;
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

  // Whether a byte starts a sign of some pass (as far as the byte tells).
  static bool may_be_sign(U8 ch) {
    switch (ch) {
      case '!':
      case '*':
      case '/':
      case '%':
      case '+':
      case '-':
      case '<':
      case '>':
      case '=':
      case LEAD: return true;
      default: return false;
    }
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

  // Text order for the waiting lists' heaps (the first byte on top).
  struct Later {
    const SplicedText* t;
    bool operator()(int a, int b) const { return t->before(b, a); }
  };

  // The first sign of `pass` that is waiting or that its scan comes to; -1
  // when the pass has none left.
  int next_sign(int pass) {
    std::vector<int>& w = waiting_[pass];
    while (!w.empty()) {
      std::pop_heap(w.begin(), w.end(), Later{this});
      const int k = w.back();
      w.pop_back();
      const SpliceNode& b = n_[std::size_t(k)];
      if (!b.gone && b.in_step && sign_at(k, pass).length) {
        from_waiting_ = true;
        return k;
      }
    }
    from_waiting_ = false;
    int& point = point_[pass];
    if (point == END) return -1;
    int k = point == START ? first() : point;
    // A byte read as the second of a pair is no sign: the scan goes on after it.
    if (k >= 0 && !n_[std::size_t(k)].in_step) k = next(k);
    const int at = scan(k, pass);
    if (at < 0) point = END;
    return at;
  }

  // A sign of `pass` at k that the pass's scan would not come to waits.
  void note_sign(int k, int pass) {
    const int point = point_[pass];
    if (point == START || (point != END && !before(k, point))) return;
    waiting_[pass].push_back(k);
    std::push_heap(waiting_[pass].begin(), waiting_[pass].end(), Later{this});
  }

  // Reads again the bytes after k (the byte before a splice, or HEAD): which
  // of them a scan reads in step, and the signs there. It goes on through
  // the bytes this rewrite made or changed, the two after each, and while
  // the bytes are read out of step otherwise than before.
  void reread(int k) {
    if (k != HEAD) note_signs(k);
    int after_change = 0;
    for (int n = n_[std::size_t(k)].nx; n != TAIL; k = n, n = n_[std::size_t(k)].nx) {
      const bool step = k == HEAD || !(u(k) >= 0x81 && n_[std::size_t(k)].in_step);
      SpliceNode& b = n_[std::size_t(n)];
      const bool changed = b.touched == rewrites_;
      if (!changed && after_change == 0 && b.in_step == step) break;
      b.in_step = step;
      note_signs(n);
      after_change = changed ? 2 : std::max(after_change - 1, 0);
    }
  }
  void note_signs(int k) {
    if (!n_[std::size_t(k)].in_step || !may_be_sign(u(k))) return;
    for (int pass = 1; pass <= 6; ++pass)
      if (point_[pass] != START && sign_at(k, pass).length) note_sign(k, pass);
  }

  // Rewrites the sign g at `at` as the plain form does, sets where the
  // pass's scan goes on and reads again the bytes around the splices; false
  // where the plain form is to go on instead (the text then is unchanged).
  bool rewrite(int at, const Found& g, int pass) {
    const int after_sign = g.length == 2 ? next(at) : at;
    const int rest = n_[std::size_t(after_sign)].nx;  // first byte after the sign (TAIL at the end)
    if (pass == 1) {
      bool bal = true;
      int loose = -1;
      const int from = left_start(at, Walk::LeftFac, bal, loose);
      if (!bal && loose < 0) return false;
      ++rewrites_;
      const int before_left = n_[std::size_t(from)].pv;
      insert_before(from, "fac(");
      const int open = n_[std::size_t(from)].pv;
      change(at, ')');  // the sign's byte closes the form
      if (bal) pair(open, at);
      else closes_from_start(open, at, loose);
      go_on(pass, at);
      reread(before_left);
      reread(n_[std::size_t(at)].pv);
      return true;
    }
    if (pass == 3) {
      bool bal = true;
      int loose = -1;
      const int to = operand_end(rest == TAIL ? -1 : rest, Walk::RightSign, bal, loose);
      if (!bal && loose < 0) return false;
      ++rewrites_;
      const int before_sign = n_[std::size_t(at)].pv;
      // The sign goes; "name(" takes its place and ")" closes the operand.
      const int name_first = insert_before(at, g.name);
      insert_before(at, "(");
      const int open = n_[std::size_t(at)].pv;
      if (g.length == 2) unlink(next(at));
      unlink(at);
      const int close = insert_before(to, ")");
      closed_operand(close);
      if (bal) pair(open, close);
      else opens_to_end(open, close, loose);
      go_on(pass, name_first);
      reread(before_sign);
      reread(n_[std::size_t(close)].pv);
      return true;
    }
    const bool mul = pass == 2 || pass == 4;
    const Walk lw = mul ? Walk::LeftMul : Walk::LeftRel, rw = mul ? Walk::RightMul : Walk::RightRel;
    bool lbal = true, rbal = true;
    int lloose = -1, rloose = -1;
    const int from = left_start(at, lw, lbal, lloose);
    const int to = operand_end(rest == TAIL ? -1 : rest, rw, rbal, rloose);
    if ((!lbal && lloose < 0) || (!rbal && rloose < 0)) return false;
    ++rewrites_;
    const int before_left = n_[std::size_t(from)].pv;
    insert_before(from, g.name);
    insert_before(from, "(");
    const int open = n_[std::size_t(from)].pv;
    if (g.length == 2) unlink(next(at));
    change(at, ';');
    const int close = insert_before(to, ")");
    closed_operand(close);
    if (lbal && rbal) pair(open, close);
    else if (!lbal && rbal) closes_from_start(open, close, lloose);
    else if (lbal && !rbal) opens_to_end(open, close, rloose);
    else {
      // Both operands run off the text: the new "(" at the start pairs with
      // the first ")" that paired with nothing, the new ")" at the end with
      // the last such "(".
      pair_taken(loose_closers_, loose_closers_.head, open);
      pair_taken(loose_openers_, loose_openers_.tail, close);
    }
    go_on(pass, at);
    reread(before_left);
    reread(n_[std::size_t(at)].pv);
    reread(n_[std::size_t(close)].pv);
    return true;
  }

  // After a rewrite of a scanned sign the pass's scan goes on at `resume`; a
  // sign that waited leaves the scan where it stood.
  void go_on(int pass, int resume) {
    if (!from_waiting_) point_[pass] = resume;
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

  // A loose bracket `k` of list l pairs with the new bracket `with`.
  void pair_taken(LooseList& l, int k, int with) {
    drop(l, k);
    pair(k, with);
  }

  // A rewrite whose left operand ran off the start (over the loose ")"
  // `met`, the last one before its sign) and whose right operand paired up:
  // its "(" `open` at the start pairs with the first loose ")", and its ")"
  // `close` pairs with nothing, coming right after `met` in text order.
  void closes_from_start(int open, int close, int met) {
    put_after(loose_closers_, met, close);
    pair_taken(loose_closers_, loose_closers_.head, open);
  }
  // The mirror image: a right operand that ran off the end over the loose
  // "(" `met` (the first after its sign) and a left operand that paired up.
  void opens_to_end(int open, int close, int met) {
    put_before(loose_openers_, met, open);
    pair_taken(loose_openers_, loose_openers_.tail, close);
  }
};

}  // namespace

std::string spliced_function_notation(std::string s) {
  // Every bracket pairs up or is in a loose list, so the walks never end
  // unbalanced without meeting a loose one and the spliced conversion
  // finishes. Should it stop all the same, one plain rewrite takes the text
  // past the spot and the spliced conversion starts again on what it left
  // (the rewrites depend on nothing but the text).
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
