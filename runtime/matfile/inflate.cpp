// DEFLATE decoder: stored, fixed-Huffman and dynamic-Huffman blocks, zlib framing.
#include "matfile/inflate.h"

#include <stdexcept>

namespace zl {
namespace {

// A type of its own lets zlib_inflate catch only decoding failures and let other exceptions
// through.
struct inflate_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Bits are read least significant first, as DEFLATE packs them.
struct bit_reader {
  const uint8_t* p;
  size_t n, pos = 0;
  // bitbuf holds the bits of the current byte not yet used, and bitcnt says how many are left.
  uint32_t bitbuf = 0;
  int bitcnt = 0;

  // A byte is loaded only when the buffer is empty, so pos always points past the byte that is
  // partly used.
  int bit() {
    if (bitcnt == 0) {
      if (pos >= n) throw inflate_error("unexpected end of stream");
      bitbuf = p[pos++];
      bitcnt = 8;
    }
    int b = bitbuf & 1;
    bitbuf >>= 1;
    --bitcnt;
    return b;
  }
  uint32_t bits(int count) {
    uint32_t v = 0;
    // The first bit read becomes bit 0: reading 1, 0, 1 gives 5.
    for (int i = 0; i < count; ++i) v |= uint32_t(bit()) << i;
    return v;
  }
  // Any bits left in the current byte are dropped; because pos is already past that byte, the next
  // read starts on a byte boundary.
  void align() { bitcnt = 0; }
};

// Canonical Huffman code as counts per length and symbols sorted by code.
struct huffman {
  int count[16] = {};
  std::vector<int> symbol;

  // count[0] is cleared so unused symbols get no code. offs[len] is where the symbols of that
  // length begin in symbol, and they stay in ascending order within it. For lengths {2,1,3,3},
  // symbol becomes {1,0,2,3}.
  void build(const int* lengths, int n) {
    for (int& c : count) c = 0;
    for (int i = 0; i < n; ++i) count[lengths[i]]++;
    count[0] = 0;
    int offs[16] = {};
    for (int len = 1; len < 16; ++len) offs[len] = offs[len - 1] + count[len - 1];
    symbol.assign(n, 0);
    for (int i = 0; i < n; ++i)
      if (lengths[i]) symbol[offs[lengths[i]]++] = i;
  }
  // Huffman codes are packed most significant bit first, one bit at a time.
  int decode(bit_reader& in) const {
    // first is the first code of the current length, and index counts the symbols of shorter
    // codes. With the codes 0, 10, 110, 111 for {1,0,2,3}, the bits 1,1,0 give code 6 at length 3,
    // and 6-6=0 selects symbol[2+0] = 2.
    int code = 0, first = 0, index = 0;
    for (int len = 1; len < 16; ++len) {
      code |= in.bit();
      int c = count[len];
      if (code - first < c) return symbol[index + code - first];
      index += c;
      first = (first + c) << 1;
      code <<= 1;
    }
    throw inflate_error("invalid Huffman code");
  }
};

// Length symbol s gives len_base[s-257] plus len_extra[s-257] extra bits; symbol 266 gives 13 plus
// one bit, that is 13 or 14.
const int len_base[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                          35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const int len_extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                           3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distance symbol 4 gives 5 plus one bit, that is 5 or 6.
const int dist_base[30] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129,
                           193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097,
                           6145, 8193, 12289, 16385, 24577};
const int dist_extra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void stored_block(bit_reader& in, std::vector<uint8_t>& out) {
  in.align();
  if (in.pos + 4 > in.n) throw inflate_error("unexpected end of stream");
  // LEN and NLEN are little-endian, and NLEN must be LEN with every bit inverted.
  unsigned len = in.p[in.pos] | in.p[in.pos + 1] << 8;
  unsigned nlen = in.p[in.pos + 2] | in.p[in.pos + 3] << 8;
  in.pos += 4;
  if (len != (~nlen & 0xffffu)) throw inflate_error("stored block length check failed");
  if (in.pos + len > in.n) throw inflate_error("unexpected end of stream");
  out.insert(out.end(), in.p + in.pos, in.p + in.pos + len);
  in.pos += len;
}

// start is where this stream's output begins in out, so a back-reference cannot reach bytes that
// were there before the call.
void codes(bit_reader& in, std::vector<uint8_t>& out, size_t start, const huffman& lit,
           const huffman& dist) {
  for (;;) {
    int sym = lit.decode(in);
    if (sym < 256) {
      out.push_back(uint8_t(sym));
      continue;
    }
    if (sym == 256) return;
    sym -= 257;
    if (sym >= 29) throw inflate_error("invalid length code");
    size_t len = len_base[sym] + in.bits(len_extra[sym]);
    int dsym = dist.decode(in);
    if (dsym >= 30) throw inflate_error("invalid distance code");
    size_t d = dist_base[dsym] + in.bits(dist_extra[dsym]);
    // A distance of exactly out.size() - start is still allowed: it reaches the stream's first
    // byte.
    if (d > out.size() - start) throw inflate_error("distance too far back");
    // Byte by byte: a match may overlap the bytes it produces.
    size_t from = out.size() - d;
    // After "a", a distance of 1 with a length of 4 gives "aaaa". Indexes are used because
    // push_back may reallocate out.
    for (size_t i = 0; i < len; ++i) {
      uint8_t b = out[from + i];
      out.push_back(b);
    }
  }
}

void fixed_block(bit_reader& in, std::vector<uint8_t>& out, size_t start) {
  int lengths[288];
  for (int i = 0; i < 144; ++i) lengths[i] = 8;
  for (int i = 144; i < 256; ++i) lengths[i] = 9;
  // Symbols 286 and 287 get codes but no length entry, so the check in codes rejects them.
  for (int i = 256; i < 280; ++i) lengths[i] = 7;
  for (int i = 280; i < 288; ++i) lengths[i] = 8;
  huffman lit, dist;
  lit.build(lengths, 288);
  for (int i = 0; i < 30; ++i) lengths[i] = 5;
  dist.build(lengths, 30);
  codes(in, out, start, lit, dist);
}

// The code lengths of a dynamic block are themselves Huffman coded, with
// run-length symbols 16 (repeat previous), 17 and 18 (runs of zeros).
void dynamic_block(bit_reader& in, std::vector<uint8_t>& out, size_t start) {
  static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  // 5 bits could give up to 288 literal and 32 distance lengths, which is more than the format's
  // 286 and 30.
  int nlen = in.bits(5) + 257, ndist = in.bits(5) + 1, ncode = in.bits(4) + 4;
  if (nlen > 286 || ndist > 30) throw inflate_error("too many length or distance codes");
  // Its 320 entries cover the largest 286 + 30. The first 19 entries hold the code-length lengths,
  // and they are overwritten only after lencode has been built from them.
  int lengths[320] = {};
  for (int i = 0; i < ncode; ++i) lengths[order[i]] = in.bits(3);
  huffman lencode;
  lencode.build(lengths, 19);
  int i = 0;
  // The literal and distance lengths form one sequence, so a run may cross from the one into the
  // other.
  while (i < nlen + ndist) {
    int sym = lencode.decode(in);
    if (sym < 16) {
      lengths[i++] = sym;
      continue;
    }
    int value = 0, repeat;
    if (sym == 16) {
      if (i == 0) throw inflate_error("repeat with no first length");
      value = lengths[i - 1];
      repeat = 3 + in.bits(2);
    } else {
      // Symbol 17 writes 3 to 10 zeros and symbol 18 writes 11 to 138; value stays 0 for both.
      repeat = sym == 17 ? 3 + in.bits(3) : 11 + in.bits(7);
    }
    if (i + repeat > nlen + ndist) throw inflate_error("too many code lengths");
    while (repeat--) lengths[i++] = value;
  }
  // Without a code for symbol 256 the block could never end.
  if (lengths[256] == 0) throw inflate_error("no end-of-block code");
  huffman lit, dist;
  lit.build(lengths, nlen);
  dist.build(lengths + nlen, ndist);
  codes(in, out, start, lit, dist);
}

}  // namespace

uint32_t adler32(const uint8_t* p, size_t n) {
  uint32_t a = 1, b = 0;
  // Reducing at every step keeps a and b below 65521, so the sums never overflow; the single byte
  // 0x61 gives 0x00620062.
  for (size_t i = 0; i < n; ++i) {
    a = (a + p[i]) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

bool zlib_inflate(const uint8_t* src, size_t n, std::vector<uint8_t>& out, std::string& err) {
  // Both the back-reference limit and the data check cover only the bytes this call appends.
  size_t start = out.size();
  try {
    // Two header bytes, at least one byte of block data and a four-byte trailer make six.
    if (n < 6) throw inflate_error("stream too short");
    // The low nibble 8 selects deflate, and the first two bytes read as one number must be a
    // multiple of 31; 0x78 0x9c gives 30876, which is 31 * 996.
    if ((src[0] & 0x0f) != 8 || (src[0] << 8 | src[1]) % 31 != 0)
      throw inflate_error("incorrect header check");
    // Bit 0x20 of the second byte announces a preset dictionary.
    if (src[1] & 0x20) throw inflate_error("preset dictionary not supported");
    bit_reader in{src + 2, n - 2};
    int last;
    do {
      last = in.bit();
      switch (in.bits(2)) {
        case 0: stored_block(in, out); break;
        case 1: fixed_block(in, out, start); break;
        case 2: dynamic_block(in, out, start); break;
        default: throw inflate_error("invalid block type");
      }
    } while (!last);
    // in.pos counts from src + 2 and is already past the last byte that was partly used, so the
    // trailer starts at in.pos + 2.
    size_t pos = in.pos + 2;
    if (pos + 4 > n) throw inflate_error("unexpected end of stream");
    // The checksum is stored most significant byte first.
    uint32_t want = uint32_t(src[pos]) << 24 | src[pos + 1] << 16 | src[pos + 2] << 8 | src[pos + 3];
    if (adler32(out.data() + start, out.size() - start) != want)
      throw inflate_error("incorrect data check");
  } catch (const inflate_error& e) {
    // On failure, out keeps whatever bytes were appended before the error.
    err = e.what();
    return false;
  }
  return true;
}

}  // namespace zl
