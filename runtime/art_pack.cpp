// The art pack's layout: a header line, then per sprite (or part of one) its id, geometry, masks (a bit a
// pixel, compressed), resolution, where its frames start and whether it is a part, its distinct frames (ink
// rectangle, the earlier frame it is packed on if any, compressed bytes) and for every frame the distinct one
// it shows, little-endian.
#include "runtime/art_pack.h"

#include <zlib.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace runtime {

namespace {

// The reader compares all eight bytes, the final zero included. A change of layout needs a change
// here, or a pack of the old layout would pass the check and be misread.
constexpr char kMagic[8] = {'T', 'M', 'A', 'R', 'T', '3', '\n', '\0'};
// Stands where the next sprite's id would, so no sprite can be stored under -1. A file cut off
// between two sprites lacks it and is reported as damaged.
constexpr std::int32_t kEnd = -1;
// The largest frame side and count a pack holds; larger ones mean damage.
constexpr std::int32_t kMaxSide = 1 << 14;
constexpr std::uint32_t kMaxCount = 1 << 12;

static_assert(std::endian::native == std::endian::little, "the art pack is read as little-endian");

// Writes the value's own bytes, so its type sets the field's size in the file. The calls that name
// the type fix that size, and the reader must get the same types in the same order.
template <typename T>
void put(std::ostream& out, T v) {
  out.write(reinterpret_cast<const char*>(&v), sizeof v);
}

template <typename T>
bool get(std::istream& in, T& v) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&v), sizeof v));
}

// Rounds up to whole bytes: a 10 by 3 mask has 30 bits, and (30 + 7) / 8 gives 4 bytes.
std::size_t mask_bytes(std::int32_t w, std::int32_t h) {
  return (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) + 7) / 8;
}

// A mask's bits, compressed: the frames are compressed already, and the masks are all the rest.
void put_mask(std::ostream& out, const HitMask& m) {
  put<std::int32_t>(out, m.width());
  put<std::int32_t>(out, m.height());
  std::vector<std::uint8_t> bits(mask_bytes(m.width(), m.height()));
  // i runs on across rows with no padding at a row's end, lowest bit first. In a mask 10 wide,
  // pixel (3, 1) is i = 13: byte 1, bit 5. get_mask unpacks in the same order.
  std::size_t i = 0;
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x, ++i)
      if (m.at(x, y)) bits[i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
  // Goes into compress2 as the room available and comes out as the length used, which is what gets
  // stored.
  uLongf size = compressBound(static_cast<uLong>(bits.size()));
  std::vector<std::uint8_t> packed(size);
  if (compress2(packed.data(), &size, bits.data(), static_cast<uLong>(bits.size()), Z_BEST_COMPRESSION) !=
      Z_OK) {
    // The failed state stays on the stream, so later writes do nothing and finish returns false.
    out.setstate(std::ios::failbit);
    return;
  }
  put<std::uint32_t>(out, static_cast<std::uint32_t>(size));
  out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(size));
}

std::shared_ptr<const HitMask> get_mask(std::istream& in) {
  std::int32_t w = 0, h = 0;
  std::uint32_t size = 0;
  if (!get(in, w) || !get(in, h) || w < 0 || h < 0 || w > kMaxSide || h > kMaxSide || !get(in, size))
    return nullptr;
  std::vector<std::uint8_t> bits(mask_bytes(w, h));
  // Tested before the buffer is allocated, so a damaged length cannot ask for a huge one.
  if (size > compressBound(static_cast<uLong>(bits.size()))) return nullptr;
  std::vector<std::uint8_t> packed(size);
  if (!in.read(reinterpret_cast<char*>(packed.data()), static_cast<std::streamsize>(size))) return nullptr;
  auto length = static_cast<uLongf>(bits.size());
  // The length must come out exact: a shorter result would leave the remaining pixels silently
  // unset.
  if (uncompress(bits.data(), &length, packed.data(), size) != Z_OK || length != bits.size()) return nullptr;
  auto m = std::make_shared<HitMask>(w, h);
  std::size_t i = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x, ++i)
      if (bits[i / 8] & (1u << (i % 8))) m->set(x, y, true);
  return m;
}

// Distinct frame `index`; false when it cannot be one (its bytes are left to be checked when unpacked).
bool get_frame(std::istream& in, PackedFrame& f, std::int32_t index, bool keep) {
  std::array<std::int32_t, 4> r{};
  std::int32_t base = 0;
  std::uint32_t size = 0;
  if (!get(in, r) || !get(in, base) || !get(in, size)) return false;
  const auto [x, y, w, h] = r;
  // Comparing x with kMaxSide - w avoids the overflow that x + w could meet; negative sides are
  // already ruled out. With w = 400 the limit is 15984, so x = 16000 is refused. A base must be an
  // earlier frame, so a chain of bases always ends, and frame 0 can only have -1.
  if (x < 0 || y < 0 || w < 0 || h < 0 || x > kMaxSide - w || y > kMaxSide - h || (w == 0) != (h == 0) ||
      size > compressBound(static_cast<uLong>(w) * static_cast<uLong>(h) * 4) || (w == 0 && size != 0) ||
      base < -1 || base >= index)
    return false;
  f.x = x, f.y = y, f.w = w, f.h = h;
  f.base = base;
  // The bytes stay empty when nobody wants them. A seek past the end of the file may succeed, but
  // the next field read then fails.
  if (!keep) return static_cast<bool>(in.seekg(size, std::ios::cur));
  f.bytes.resize(size);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(f.bytes.data()), size));
}

}  // namespace

// Empties an existing file at once. A file that cannot be opened shows up only when finish returns
// false.
ArtPackWriter::ArtPackWriter(const std::filesystem::path& file)
    : out_(file, std::ios::binary | std::ios::trunc) {
  out_.write(kMagic, sizeof kMagic);
}

// The lock covers the whole record, since records from two threads would otherwise mix and nothing
// in the file could separate them. The order of fields must match read_art_pack.
void ArtPackWriter::add(int id, const SpriteInfo& info, const PackedSprite& sprite) {
  std::lock_guard lock(mutex_);
  put<std::int32_t>(out_, id);
  put<std::int32_t>(out_, info.frames);
  put(out_, info.width);
  put(out_, info.height);
  put(out_, info.origin_x);
  put(out_, info.origin_y);
  put<std::uint32_t>(out_, static_cast<std::uint32_t>(info.masks.size()));
  for (const auto& m : info.masks) put_mask(out_, *m);
  put(out_, sprite.resolution);
  put<std::int32_t>(out_, sprite.first_frame);
  put<std::uint8_t>(out_, sprite.part ? 1 : 0);
  put<std::uint32_t>(out_, static_cast<std::uint32_t>(sprite.distinct.size()));
  for (const PackedFrame& f : sprite.distinct) {
    put(out_, std::array<std::int32_t, 4>{f.x, f.y, f.w, f.h});
    put<std::int32_t>(out_, f.base);
    put<std::uint32_t>(out_, static_cast<std::uint32_t>(f.bytes.size()));
    out_.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
  }
  put<std::uint32_t>(out_, static_cast<std::uint32_t>(sprite.frames.size()));
  // Each entry is a position in the distinct list, so frames that look alike share one stored
  // picture.
  for (int i : sprite.frames) put<std::uint32_t>(out_, static_cast<std::uint32_t>(i));
}

// Call it once, after the last add. Closing writes out what is still buffered, so the state is
// tested only afterwards to catch a failure there.
bool ArtPackWriter::finish() {
  std::lock_guard lock(mutex_);
  put(out_, kEnd);
  out_.close();
  return static_cast<bool>(out_);
}

// Sprites are handed over one by one as they are read, so when this returns false the ones before
// the damage have already reached define and sink.
bool read_art_pack(const std::filesystem::path& file, const SpriteDefiner& define, const PackedArtSink* sink,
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
    PackedSprite packed;
    std::int32_t first_frame = 0;
    std::uint8_t part = 0;
    std::uint32_t distinct = 0, count = 0;
    if (!get(in, packed.resolution) || !get(in, first_frame) || !get(in, part) || first_frame < 0 ||
        first_frame > static_cast<std::int32_t>(kMaxCount) || !get(in, distinct) || distinct > kMaxCount)
      return damaged(id);
    packed.first_frame = first_frame;
    packed.part = part != 0;
    packed.distinct.resize(distinct);
    for (std::uint32_t i = 0; i < distinct; ++i)
      if (!get_frame(in, packed.distinct[i], static_cast<std::int32_t>(i), sink != nullptr))
        return damaged(id);
    if (!get(in, count) || count > kMaxCount) return damaged(id);
    packed.frames.resize(count);
    for (int& i : packed.frames) {
      // Checked against the distinct count so that each frame points at an existing picture; with
      // no distinct frames, any entry is damage.
      std::uint32_t at = 0;
      if (!get(in, at) || at >= distinct) return damaged(id);
      i = static_cast<int>(at);
    }
    // The sink comes first because it needs a copy of info, which define then takes by move. Only
    // the copy loses its masks.
    if (sink) {
      packed.info = info;
      packed.info.masks.clear();
      (*sink)(id, std::move(packed));
    }
    if (define) define(id, std::move(info));
  }
}

}  // namespace runtime
