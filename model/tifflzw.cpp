#include "model/tifflzw.h"

#include "model/tiffbytes.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

using tiffbytes::AppendIfd;
using tiffbytes::Append16;
using tiffbytes::Append32;
using tiffbytes::Get16;
using tiffbytes::Get32;
using tiffbytes::Put32;
using tiffbytes::SEntry;
using tiffbytes::TypeSize;

constexpr unsigned kClear = 256;
constexpr unsigned kEndOfInformation = 257;
constexpr unsigned kFirstFree = 258;
constexpr unsigned kTableFull = 4094;  // entries 258..4093 used, then a Clear

// Codes of `width` bits, most significant bit first, into memory the caller sized with
// LzwBound.
class CBitWriter
{
public:
    explicit CBitWriter(unsigned char* out) : m_Out(out) {}
    void Put(unsigned code, unsigned width)
    {
        m_Bits = (m_Bits << width) | code;
        m_Count += width;
        while (m_Count >= 8) {
            m_Count -= 8;
            m_Out[m_Size++] = (unsigned char)((m_Bits >> m_Count) & 0xff);
        }
        m_Bits &= (1u << m_Count) - 1;
    }
    size_t Finish()
    {
        if (m_Count > 0)
            m_Out[m_Size++] = (unsigned char)((m_Bits << (8 - m_Count)) & 0xff);
        m_Count = 0;
        m_Bits = 0;
        return m_Size;
    }

private:
    unsigned char* m_Out;
    size_t m_Size = 0;
    uint32_t m_Bits = 0;
    unsigned m_Count = 0;
};

// The most bytes the code stream of `size` bytes can take: at most one code of at most 12
// bits per byte, plus the first Clear, one Clear per 3836 codes, the last code and the end
// code.
size_t LzwBound(size_t size)
{
    return size + size / 2 + size / 2000 + 16;
}

// The string table: (prefix code, next byte) to code, open addressing. At most 3836
// entries in 8192 slots.
class CLzwTable
{
public:
    CLzwTable() : m_Keys(kSlots, 0), m_Codes(kSlots, 0) {}
    void Reset() { std::fill(m_Keys.begin(), m_Keys.end(), 0u); }
    // The code of `key`, or -1 with `slot` where it goes.
    int Find(uint32_t key, uint32_t* slot) const
    {
        uint32_t h = (key * 2654435761u) >> (32 - kBits);
        while (m_Keys[h] != 0) {
            if (m_Keys[h] == key)
                return m_Codes[h];
            h = (h + 1) & (kSlots - 1);
        }
        *slot = h;
        return -1;
    }
    void Insert(uint32_t slot, uint32_t key, unsigned code)
    {
        m_Keys[slot] = key;
        m_Codes[slot] = uint16_t(code);
    }

private:
    static constexpr int kBits = 13;
    static constexpr uint32_t kSlots = 1u << kBits;
    std::vector<uint32_t> m_Keys;  // (prefix << 8 | byte) + 1; 0: empty
    std::vector<uint16_t> m_Codes;
};

// Horizontal differencing of one row of `samples` samples of `bits` bits, `spp` per pixel,
// in the file's (little-endian) byte order: each sample less the one a pixel before it.
void Difference(unsigned char* row, qsizetype samples, int spp, int bits)
{
    if (bits == 8) {
        for (qsizetype i = samples - 1; i >= spp; --i)
            row[i] = (unsigned char)(row[i] - row[i - spp]);
        return;
    }
    for (qsizetype i = samples - 1; i >= spp; --i) {
        const unsigned a = row[2 * i] | (row[2 * i + 1] << 8);
        const unsigned b = row[2 * (i - spp)] | (row[2 * (i - spp) + 1] << 8);
        const unsigned d = (a - b) & 0xffff;
        row[2 * i] = (unsigned char)(d & 0xff);
        row[2 * i + 1] = (unsigned char)(d >> 8);
    }
}

// One strip to compress: where its bytes are and how its rows are differenced.
struct SStrip {
    const unsigned char* data = nullptr;
    qsizetype bytes = 0;
    qsizetype rowBytes = 0;
    int spp = 0;
    int bits = 0;
    bool difference = false;
};

// One directory of the file: its entries (values copied out), its strips (indices into the
// one list of strips) and the directories it points at.
struct SDirectory {
    std::vector<SEntry> entries;
    int firstStrip = 0;
    int strips = 0;
    unsigned predictor = 1;
    std::vector<int> children;  // sub-directories (SubIFDs)
    unsigned childType = 4;
    int next = -1;              // the next directory of its chain
};

// Tags whose values are offsets into the file that this rewrite does not move.
bool ForeignOffsets(unsigned tag)
{
    switch (tag) {
    case 0x0144:  // TileOffsets
    case 0x0145:  // TileByteCounts
    case 0x0201:  // JPEGInterchangeFormat
    case 0x0202:
    case 0x0207:  // JPEGQTables, JPEGDCTables, JPEGACTables
    case 0x0208:
    case 0x0209:
    case 0x8769:  // EXIF directory
    case 0x8825:  // GPS directory
    case 0xa005:  // Interoperability directory
        return true;
    default:
        return false;
    }
}

class CReader
{
public:
    explicit CReader(const QByteArray& tiff) : m_Tiff(tiff) {}

    std::vector<SDirectory> dirs;
    std::vector<SStrip> strips;

    // Reads the directory at `at` with its sub-directories and chain; its index, or -1.
    int Read(quint32 at, int depth)
    {
        if (depth > 8 || dirs.size() >= 64 || at < 8 || qsizetype(at) + 2 > m_Tiff.size() ||
            std::find(m_Seen.begin(), m_Seen.end(), at) != m_Seen.end())
            return -1;
        m_Seen.push_back(at);
        const unsigned count = Get16(m_Tiff, at);
        const qsizetype end = qsizetype(at) + 2 + 12 * qsizetype(count);
        if (count == 0 || end + 4 > m_Tiff.size())
            return -1;
        SDirectory dir;
        for (unsigned i = 0; i < count; ++i) {
            const qsizetype e = qsizetype(at) + 2 + 12 * qsizetype(i);
            SEntry entry;
            entry.tag = Get16(m_Tiff, e);
            entry.type = Get16(m_Tiff, e + 2);
            entry.count = Get32(m_Tiff, e + 4);
            const quint64 size = quint64(entry.count) * TypeSize(entry.type);
            if (ForeignOffsets(entry.tag) || TypeSize(entry.type) == 0 || size > quint64(m_Tiff.size()))
                return -1;
            if (size <= 4) {
                entry.value = m_Tiff.mid(e + 8, qsizetype(size));
            } else {
                const quint32 from = Get32(m_Tiff, e + 8);
                if (quint64(from) + size > quint64(m_Tiff.size()))
                    return -1;
                entry.value = m_Tiff.mid(from, qsizetype(size));
            }
            dir.entries.push_back(entry);
        }
        if (!ReadPicture(dir))
            return -1;
        const int index = int(dirs.size());
        dirs.push_back(dir);
        if (const SEntry* sub = Find(dirs[index], 0x014a)) {
            dirs[index].childType = sub->type;
            const std::vector<quint32> offsets = Values(*sub);
            for (quint32 offset : offsets) {
                const int child = Read(offset, depth + 1);
                if (child < 0)
                    return -1;
                dirs[index].children.push_back(child);
            }
        }
        if (const quint32 next = Get32(m_Tiff, end)) {
            const int n = Read(next, depth + 1);
            if (n < 0)
                return -1;
            dirs[index].next = n;
        }
        return index;
    }

    static const SEntry* Find(const SDirectory& dir, unsigned tag)
    {
        for (const SEntry& e : dir.entries)
            if (e.tag == tag)
                return &e;
        return nullptr;
    }

private:
    static std::vector<quint32> Values(const SEntry& e)
    {
        std::vector<quint32> v;
        const unsigned size = TypeSize(e.type);
        for (quint32 i = 0; i < e.count; ++i) {
            if (e.type == 3)
                v.push_back(Get16(e.value, qsizetype(i) * 2));
            else if (size == 4 && (e.type == 4 || e.type == 13))
                v.push_back(Get32(e.value, qsizetype(i) * 4));
            else
                return {};
        }
        return v;
    }

    static quint32 Single(const SDirectory& dir, unsigned tag, quint32 fallback)
    {
        const SEntry* e = Find(dir, tag);
        if (!e)
            return fallback;
        const std::vector<quint32> v = Values(*e);
        return v.empty() ? 0xffffffffu : v[0];
    }

    // Checks the picture of `dir` is uncompressed chunky strips of 8, 16 or 32-bit samples
    // whose sizes match it, and lists its strips.
    bool ReadPicture(SDirectory& dir)
    {
        const SEntry* offsets = Find(dir, 0x0111);
        const SEntry* counts = Find(dir, 0x0117);
        if (!offsets || !counts || Find(dir, 0x0142) || Single(dir, 0x0103, 1) != 1 ||
            Single(dir, 0x011c, 1) != 1 || Single(dir, 0x013d, 1) != 1)
            return false;
        const quint32 width = Single(dir, 0x0100, 0), height = Single(dir, 0x0101, 0);
        const quint32 spp = Single(dir, 0x0115, 1);
        if (width == 0 || height == 0 || width > 0x7fffffu || height > 0x7fffffu || spp == 0 || spp > 8)
            return false;
        const SEntry* bpsEntry = Find(dir, 0x0102);
        const std::vector<quint32> bps = bpsEntry ? Values(*bpsEntry) : std::vector<quint32>{1};
        if (bps.empty() || (bps.size() != spp && bps.size() != 1))
            return false;
        const quint32 bits = bps[0];
        if ((bits != 8 && bits != 16 && bits != 32) ||
            std::any_of(bps.begin(), bps.end(), [bits](quint32 b) { return b != bits; }))
            return false;
        const quint32 format = Single(dir, 0x0153, 1);
        dir.predictor = (format != 3 && bits != 32) ? 2 : 1;
        quint32 rows = std::min(Single(dir, 0x0116, height), height);
        if (rows == 0)
            return false;
        const quint64 rowBytes = quint64(width) * spp * (bits / 8);
        const quint64 n = (quint64(height) + rows - 1) / rows;
        const std::vector<quint32> at = Values(*offsets), bytes = Values(*counts);
        if (at.size() != n || bytes.size() != n)
            return false;
        dir.firstStrip = int(strips.size());
        dir.strips = int(n);
        for (quint64 k = 0; k < n; ++k) {
            const quint64 stripRows = std::min<quint64>(rows, height - k * rows);
            if (quint64(bytes[k]) != stripRows * rowBytes ||
                quint64(at[k]) + bytes[k] > quint64(m_Tiff.size()))
                return false;
            SStrip s;
            s.data = reinterpret_cast<const unsigned char*>(m_Tiff.constData()) + at[k];
            s.bytes = qsizetype(bytes[k]);
            s.rowBytes = qsizetype(rowBytes);
            s.spp = int(spp);
            s.bits = int(bits);
            s.difference = dir.predictor == 2;
            strips.push_back(s);
        }
        return true;
    }

    const QByteArray& m_Tiff;
    std::vector<quint32> m_Seen;
};

// A run of neighbouring strips coded by one task into one block of its own. The block is
// mapped memory: untouched room beyond the code streams costs nothing, and it goes back
// to the system when unmapped (small blocks from the thread pool's allocator arenas would
// stay with the process after the save).
struct SBand {
    int first = 0;
    int count = 0;
    int copied = 0;  // strips already in the file (directories are put in another order)
    unsigned char* block = nullptr;
    size_t capacity = 0;
    std::vector<size_t> at, bytes;

    SBand() = default;
    SBand(const SBand&) = delete;
    SBand& operator=(const SBand&) = delete;
    ~SBand() { Release(); }
    void Release()
    {
        if (block)
            munmap(block, capacity);
        block = nullptr;
    }
};

QByteArray Short(unsigned v)
{
    QByteArray d;
    Append16(d, v);
    return d;
}

void Replace(std::vector<SEntry>& entries, unsigned tag, unsigned type, quint32 count, const QByteArray& value)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(), [tag](const SEntry& e) { return e.tag == tag; }),
                  entries.end());
    entries.push_back({tag, type, count, value, {}});
}

// Puts directory `index` (its chain and sub-directories first) into `file`; its offset,
// or 0 past 4 GB.
quint32 Emit(int index, std::vector<SDirectory>& dirs, std::vector<SBand>& bands, QByteArray& file)
{
    SDirectory& dir = dirs[index];
    QByteArray children;
    for (int child : dir.children) {
        const quint32 at = Emit(child, dirs, bands, file);
        if (!at)
            return 0;
        Append32(children, at);
    }
    quint32 next = 0;
    if (dir.next >= 0 && !(next = Emit(dir.next, dirs, bands, file)))
        return 0;
    QByteArray offsets, counts;
    for (int k = dir.firstStrip; k < dir.firstStrip + dir.strips; ++k) {
        // The band holding strip k; a band is let go once its last strip is in the file.
        const auto band = std::upper_bound(bands.begin(), bands.end(), k,
                                           [](int strip, const SBand& b) { return strip < b.first; }) - 1;
        const size_t i = size_t(k - band->first);
        if (file.size() & 1)
            file.append('\0');
        if (quint64(file.size()) + band->bytes[i] > 0xffffffffu)
            return 0;
        Append32(offsets, quint32(file.size()));
        Append32(counts, quint32(band->bytes[i]));
        file.append(reinterpret_cast<const char*>(band->block + band->at[i]), qsizetype(band->bytes[i]));
        if (++band->copied == band->count)
            band->Release();
    }
    std::vector<SEntry> entries = dir.entries;
    Replace(entries, 0x0103, 3, 1, Short(5));
    Replace(entries, 0x013d, 3, 1, Short(dir.predictor));
    Replace(entries, 0x0111, 4, quint32(dir.strips), offsets);
    Replace(entries, 0x0117, 4, quint32(dir.strips), counts);
    if (!dir.children.empty())
        Replace(entries, 0x014a, dir.childType, quint32(dir.children.size()), children);
    return AppendIfd(file, entries, next);
}

} // namespace

namespace {

// Codes `size` bytes into `out` (LzwBound(size) bytes); the bytes written.
size_t LzwEncode(const unsigned char* data, size_t size, unsigned char* out)
{
    CBitWriter writer(out);
    unsigned width = 9;
    unsigned next = kFirstFree;
    writer.Put(kClear, width);
    // Widens the codes once the next entry needs it, or starts a new table when full.
    const auto added = [&](CLzwTable* table) {
        ++next;
        if (next == kTableFull) {
            writer.Put(kClear, width);
            if (table)
                table->Reset();
            next = kFirstFree;
            width = 9;
        } else if (next > (1u << width) - 1) {
            ++width;
        }
    };
    if (size > 0) {
        static thread_local CLzwTable table;
        table.Reset();
        unsigned omega = data[0];
        for (size_t i = 1; i < size; ++i) {
            const unsigned c = data[i];
            const uint32_t key = ((uint32_t(omega) << 8) | c) + 1;
            uint32_t slot = 0;
            const int code = table.Find(key, &slot);
            if (code >= 0) {
                omega = unsigned(code);
                continue;
            }
            writer.Put(omega, width);
            table.Insert(slot, key, next);
            added(&table);
            omega = c;
        }
        writer.Put(omega, width);
        // A reader adds an entry for this last code as well, and reads the end code with
        // the width that gives.
        added(nullptr);
    }
    writer.Put(kEndOfInformation, width);
    return writer.Finish();
}

} // namespace

QByteArray LzwEncodeStrip(const unsigned char* data, qsizetype size)
{
    QByteArray out(qsizetype(LzwBound(size_t(size))), Qt::Uninitialized);
    out.resize(qsizetype(LzwEncode(data, size_t(size), reinterpret_cast<unsigned char*>(out.data()))));
    return out;
}

QByteArray CompressTiffStripsLzw(const QByteArray& tiff, const std::function<void()>& accepted,
                                 const std::function<void()>& sourceDone)
{
    if (tiff.size() < 8 || tiff[0] != 'I' || tiff[1] != 'I' || Get16(tiff, 2) != 42)
        return QByteArray();
    CReader reader(tiff);
    if (reader.Read(Get32(tiff, 4), 0) != 0)
        return QByteArray();
    if (accepted)
        accepted();

    // Runs of strips, a few per thread so that uneven strips even out.
    const int strips = int(reader.strips.size());
    const int bands = std::max(1, std::min(strips, 4 * std::max(1, QThreadPool::globalInstance()->maxThreadCount())));
    std::vector<SBand> work(static_cast<size_t>(bands));
    for (int b = 0; b < bands; ++b) {
        work[b].first = int(qint64(strips) * b / bands);
        work[b].count = int(qint64(strips) * (b + 1) / bands) - work[b].first;
    }
    std::atomic<bool> failed{false};
    QtConcurrent::blockingMap(work, [&](SBand& band) {
        size_t capacity = 0;
        for (int k = band.first; k < band.first + band.count; ++k)
            capacity += LzwBound(size_t(reader.strips[k].bytes));
        void* block = mmap(nullptr, std::max<size_t>(capacity, 1), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (block == MAP_FAILED) {
            failed = true;
            return;
        }
        band.block = static_cast<unsigned char*>(block);
        band.capacity = std::max<size_t>(capacity, 1);
        static thread_local std::vector<unsigned char> differenced;
        size_t used = 0;
        for (int k = band.first; k < band.first + band.count; ++k) {
            const SStrip& s = reader.strips[k];
            const unsigned char* data = s.data;
            if (s.difference) {
                differenced.assign(s.data, s.data + s.bytes);
                for (qsizetype row = 0; row + s.rowBytes <= s.bytes; row += s.rowBytes)
                    Difference(differenced.data() + row, s.rowBytes / (s.bits / 8), s.spp, s.bits);
                data = differenced.data();
            }
            band.at.push_back(used);
            const size_t n = LzwEncode(data, size_t(s.bytes), band.block + used);
            band.bytes.push_back(n);
            used += n;
        }
    });
    if (sourceDone)
        sourceDone();
    if (failed)
        return QByteArray();

    qsizetype total = 0;
    for (const SBand& band : work)
        for (size_t n : band.bytes)
            total += qsizetype(n) + 1;
    QByteArray file;
    file.reserve(8 + total + 65536);
    file.append("II*\0", 4);
    Append32(file, 0);
    const quint32 at = Emit(0, reader.dirs, work, file);
    if (!at)
        return QByteArray();
    Put32(file, 4, at);
    return file;
}
