// The art pack's layout: a header line, then per sprite (or part of one) its id, geometry, masks (a bit a
// pixel), where its frames start and whether it is a part, and its frames, little-endian. A frame is a mark
// that it repeats the one before, or its full size, ink rectangle and ink pixels, these either as they are or
// XORed with the frame before: a building's construction frames differ from each other in a few places only,
// and the XORed pixels, mostly zero, pack far smaller.
#include "runtime/art_pack.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace runtime {

namespace {

constexpr char kMagic[8] = {'T', 'M', 'A', 'R', 'T', '2', '\n', '\0'};
constexpr std::int32_t kEnd = -1;
enum Kind : std::uint8_t { kPlain = 0, kRepeat = 1, kChanges = 2 };
// The largest frame side and count a pack holds; larger ones mean damage.
constexpr std::int32_t kMaxSide = 1 << 14;
constexpr std::uint32_t kMaxCount = 1 << 12;

static_assert(std::endian::native == std::endian::little, "the art pack is read as little-endian");

template <typename T>
void put(std::ostream& out, T v) {
  out.write(reinterpret_cast<const char*>(&v), sizeof v);
}

template <typename T>
bool get(std::istream& in, T& v) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&v), sizeof v));
}

struct Ink {
  std::int32_t x = 0, y = 0, w = 0, h = 0;
};

Ink ink_of(const Image& image) {
  int x0 = image.width, x1 = -1, y0 = image.height, y1 = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.alpha_at(x, y) != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = y;
      }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool same(const Image& a, const Image& b) {
  return a.width == b.width && a.height == b.height && a.argb == b.argb;
}

void put_mask(std::ostream& out, const HitMask& m) {
  put<std::int32_t>(out, m.width());
  put<std::int32_t>(out, m.height());
  std::uint8_t byte = 0;
  int n = 0;
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) {
      if (m.at(x, y)) byte |= static_cast<std::uint8_t>(1u << n);
      if (++n == 8) {
        put(out, byte);
        byte = 0;
        n = 0;
      }
    }
  if (n) put(out, byte);
}

std::shared_ptr<const HitMask> get_mask(std::istream& in) {
  std::int32_t w = 0, h = 0;
  if (!get(in, w) || !get(in, h) || w < 0 || h < 0 || w > kMaxSide || h > kMaxSide) return nullptr;
  auto m = std::make_shared<HitMask>(w, h);
  std::vector<std::uint8_t> bits((static_cast<std::size_t>(w) * static_cast<std::size_t>(h) + 7) / 8);
  if (!in.read(reinterpret_cast<char*>(bits.data()), static_cast<std::streamsize>(bits.size())))
    return nullptr;
  std::size_t i = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x, ++i)
      if (bits[i / 8] & (1u << (i % 8))) m->set(x, y, true);
  return m;
}

}  // namespace

ArtPackWriter::ArtPackWriter(const std::filesystem::path& file)
    : out_(file, std::ios::binary | std::ios::trunc) {
  out_.write(kMagic, sizeof kMagic);
}

void ArtPackWriter::add(int id, const SpriteInfo& info, const SpriteFrames& frames) {
  std::lock_guard lock(mutex_);
  put<std::int32_t>(out_, id);
  put<std::int32_t>(out_, info.frames);
  put(out_, info.width);
  put(out_, info.height);
  put(out_, info.origin_x);
  put(out_, info.origin_y);
  put<std::uint32_t>(out_, static_cast<std::uint32_t>(info.masks.size()));
  for (const auto& m : info.masks) put_mask(out_, *m);
  put(out_, frames.resolution);
  put<std::int32_t>(out_, frames.first_frame);
  put<std::uint8_t>(out_, frames.part ? 1 : 0);
  put<std::uint32_t>(out_, static_cast<std::uint32_t>(frames.frames.size()));
  const Image* previous = nullptr;
  std::vector<std::uint32_t> plain, changes;
  for (const Image& f : frames.frames) {
    if (previous && same(*previous, f)) {
      put(out_, kRepeat);
      continue;
    }
    const Ink ink = ink_of(f);
    plain.clear();
    changes.clear();
    const bool comparable = previous && previous->width == f.width && previous->height == f.height;
    for (int y = ink.y; y < ink.y + ink.h; ++y)
      for (int x = ink.x; x < ink.x + ink.w; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width) + x;
        plain.push_back(f.argb[at]);
        if (comparable) changes.push_back(f.argb[at] ^ previous->argb[at]);
      }
    const auto zeros = [](const std::vector<std::uint32_t>& v) { return std::count(v.begin(), v.end(), 0u); };
    const bool as_changes = comparable && zeros(changes) > zeros(plain);
    put(out_, as_changes ? kChanges : kPlain);
    put<std::int32_t>(out_, f.width);
    put<std::int32_t>(out_, f.height);
    put(out_, ink);
    const auto& pixels = as_changes ? changes : plain;
    out_.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size() * 4));
    previous = &f;
  }
}

bool ArtPackWriter::finish() {
  std::lock_guard lock(mutex_);
  put(out_, kEnd);
  out_.close();
  return static_cast<bool>(out_);
}

bool read_art_pack(const std::filesystem::path& file, const SpriteDefiner& define, const ArtSink* sink,
                   std::string& error) {
  std::ifstream in(file, std::ios::binary);
  char magic[sizeof kMagic];
  if (!in || !in.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0) {
    error = "no art pack at " + file.string();
    return false;
  }
  auto damaged = [&](int id) {
    error = "the art pack " + file.string() + " is damaged at sprite " + std::to_string(id);
    return false;
  };
  for (;;) {
    std::int32_t id = 0;
    if (!get(in, id)) return damaged(-1);
    if (id == kEnd) return true;
    SpriteInfo info;
    std::int32_t frames = 0;
    std::uint32_t masks = 0;
    if (!get(in, frames) || !get(in, info.width) || !get(in, info.height) || !get(in, info.origin_x) ||
        !get(in, info.origin_y) || !get(in, masks) || masks > kMaxCount)
      return damaged(id);
    info.frames = frames;
    for (std::uint32_t i = 0; i < masks; ++i) {
      auto m = get_mask(in);
      if (!m) return damaged(id);
      info.masks.push_back(std::move(m));
    }
    SpriteFrames drawn{info, 1, {}};
    drawn.info.masks.clear();
    std::uint32_t count = 0;
    std::int32_t first_frame = 0;
    std::uint8_t part = 0;
    if (!get(in, drawn.resolution) || !get(in, first_frame) || !get(in, part) || first_frame < 0 ||
        first_frame > static_cast<std::int32_t>(kMaxCount) || !get(in, count) || count > kMaxCount)
      return damaged(id);
    drawn.first_frame = first_frame;
    drawn.part = part != 0;
    for (std::uint32_t i = 0; i < count; ++i) {
      std::uint8_t kind = 0;
      if (!get(in, kind) || kind > kChanges || (kind != kPlain && i == 0)) return damaged(id);
      if (kind == kRepeat) {
        if (sink) drawn.frames.push_back(drawn.frames.back());
        continue;
      }
      std::int32_t w = 0, h = 0;
      Ink ink;
      if (!get(in, w) || !get(in, h) || !get(in, ink) || w < 0 || h < 0 || w > kMaxSide || h > kMaxSide ||
          ink.w < 0 || ink.h < 0 || ink.x < 0 || ink.y < 0 || ink.x + ink.w > w || ink.y + ink.h > h)
        return damaged(id);
      const auto bytes = static_cast<std::streamoff>(ink.w) * ink.h * 4;
      if (!sink) {
        if (!in.seekg(bytes, std::ios::cur)) return damaged(id);
        continue;
      }
      Image image{w, h,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h))};
      const Image* before = kind == kChanges ? &drawn.frames.back() : nullptr;
      if (before && (before->width != w || before->height != h)) return damaged(id);
      for (int y = ink.y; y < ink.y + ink.h; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + ink.x;
        if (!in.read(reinterpret_cast<char*>(image.argb.data() + row),
                     static_cast<std::streamsize>(ink.w) * 4))
          return damaged(id);
        if (before)
          for (std::size_t x = row; x < row + static_cast<std::size_t>(ink.w); ++x)
            image.argb[x] ^= before->argb[x];
      }
      drawn.frames.push_back(std::move(image));
    }
    // Repeated frames were copied in full above; the texture upload shares them again.
    if (sink) (*sink)(id, std::move(drawn));
    if (define) define(id, std::move(info));
  }
}

}  // namespace runtime
