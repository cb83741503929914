#include "platform/vcl/bitmap_ahead.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "platform/vcl/bitmap_ahead_p.h"
#include "platform/vcl/picture_file_p.h"

namespace {

struct ReadAhead {
  std::mutex lock;
  std::condition_variable read_one;
  std::vector<std::string> named;  // not yet read, in the order named
  std::map<std::string, bmp_codec::Decoded> read;
};

ReadAhead& ahead() {
  static ReadAhead a;
  return a;
}

// Set once anything has been named: until then a load looks no further.
std::atomic<bool> g_named{false};

}  // namespace

void NameBitmapsAhead(const std::vector<AnsiString>& paths) {
  ReadAhead& a = ahead();
  {
    std::lock_guard<std::mutex> hold(a.lock);
    for (const AnsiString& p : paths) a.named.push_back(p.str());
  }
  g_named.store(true, std::memory_order_release);
}

void ReadBitmapsAhead() {
  ReadAhead& a = ahead();
  // Whatever this call leaves unread (it ends early) no load waits for.
  struct Unwait {
    ReadAhead& a;
    ~Unwait() {
      {
        std::lock_guard<std::mutex> hold(a.lock);
        a.named.clear();
      }
      a.read_one.notify_all();
    }
  } unwait{a};
  for (;;) {
    std::string path;
    {
      std::lock_guard<std::mutex> hold(a.lock);
      if (a.named.empty()) break;
      path = a.named.front();  // stays named until it is read
    }
    bmp_codec::Decoded d;
    bool decoded = false;
    try {
      const std::vector<std::uint8_t> bytes = picture_file::ReadAll(AnsiString(path));
      d = bmp_codec::Decode(bytes.data(), bytes.size());
      decoded = true;
    } catch (const std::exception&) {
      // Left to the load, which reads the file again and says what is wrong.
    }
    {
      std::lock_guard<std::mutex> hold(a.lock);
      a.named.erase(a.named.begin());
      if (decoded) a.read.insert_or_assign(path, std::move(d));
    }
    a.read_one.notify_all();
  }
}

bool TakeBitmapReadAhead(const AnsiString& path, bmp_codec::Decoded& out) {
  if (!g_named.load(std::memory_order_acquire)) return false;
  ReadAhead& a = ahead();
  std::unique_lock<std::mutex> hold(a.lock);
  a.read_one.wait(hold, [&] { return std::find(a.named.begin(), a.named.end(), path.str()) == a.named.end(); });
  const auto it = a.read.find(path.str());
  if (it == a.read.end()) return false;
  out = std::move(it->second);
  a.read.erase(it);
  return true;
}

std::size_t BitmapsReadAheadLeft() {
  ReadAhead& a = ahead();
  std::lock_guard<std::mutex> hold(a.lock);
  return a.read.size() + a.named.size();
}
