#include "model/texturecatalogue.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "model/imagedecoder.h"
#include "model/texturecatalogue_rows.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"
#include "platform/platform.h"

namespace {

// Slots a gate's kernels read without an operator page flagging them.
void SetFixedNeededFlags(int gate)
{
    auto flag = [](int first, int last) {
        for (int slot = first; slot <= last; ++slot)
            RZ_UI_SetTextureNeeded(slot, 1);
    };
    if (gate == kTextureGate2d) {
        flag(2, 3);
        flag(40, 45);
    } else if (gate == kTextureGateNat) {
        flag(32, 32);
        flag(1, 1);
    } else if (gate == kTextureGateNone) {
        flag(900, 917);
    }
}

void SetFixedNeededFlags(const STextureGates& gates)
{
    for (int gate = 0; gate <= kTextureGateNone; ++gate)
        if (gates.on[gate])
            SetFixedNeededFlags(gate);
}

double TextureMemoryMiB() { return RZ_UI_GetTextureMemory() / 1048576.0; }

// One catalogue entry to read.
struct SEntry {
    const STextureRow* row;
    int index;
    std::string name;
    int slot() const { return row->firstSlot + index; }
};

// The entries of the rows whose gate is on, in catalogue order, without those a later
// family replaces in the same slot: the slots end as if every entry had been loaded.
std::vector<SEntry> GatedEntries(const STextureGates& gates)
{
    std::vector<SEntry> entries;
    for (const STextureRow& row : kSystemTextureRows)
        if (gates.on[row.gate])
            for (int index = 0; index < row.count; ++index)
                entries.push_back({&row, index, TextureRowFileName(row, index)});
    std::map<int, size_t> last;
    for (size_t i = 0; i < entries.size(); ++i)
        last[entries[i].slot()] = i;
    std::vector<SEntry> kept;
    for (size_t i = 0; i < entries.size(); ++i)
        if (last[entries[i].slot()] == i)
            kept.push_back(entries[i]);
    return kept;
}

bool SameGates(const STextureGates& a, const STextureGates& b)
{
    for (int gate = 0; gate <= kTextureGateNone; ++gate)
        if (a.on[gate] != b.on[gate])
            return false;
    return true;
}

}  // namespace

// Reads the entries of one catalogue run on worker threads into blocks of their own.
class CTextureReader
{
public:
    CTextureReader(const STextureFolders& folders, const STextureGates& gates, int threads)
        : m_Folders(folders), m_Gates(gates)
    {
        for (const SEntry& entry : GatedEntries(gates))
            if (RZ_UI_GetTextureNeeded(entry.slot()))
                m_Jobs.push_back({entry, STextureBlock(), false});
        if (threads <= 0)
            threads = nevko::platform::usableProcessorCount();
        threads = std::max(1, std::min(threads, int(m_Jobs.size())));
        m_iThreads = m_Jobs.empty() ? 0 : threads;
        for (int t = 0; t < m_iThreads; ++t)
            m_Workers.emplace_back([this] { Work(); });
    }

    ~CTextureReader()
    {
        m_bStop = true;
        Join();
        for (SJob& job : m_Jobs)
            std::free(job.block.data);
    }

    // From now on the threads read without pausing for running calculations.
    void Hurry() { m_bUrgent = true; }

    size_t FilesRead()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_iDone;
    }

    bool Matches(const STextureFolders& folders, const STextureGates& gates) const
    {
        return folders.addon == m_Folders.addon && folders.user == m_Folders.user &&
               folders.system == m_Folders.system && SameGates(gates, m_Gates);
    }

    // Waits until every job is read, reporting the share done in progress category 1 and
    // letting the GUI repaint in between.
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        while (m_iDone < m_Jobs.size()) {
            const float share = m_Jobs.empty() ? 1.f : float(m_iDone) / float(m_Jobs.size());
            lock.unlock();
            HDRProgressThread::AddMessage(1, share);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            lock.lock();
            m_Changed.wait_for(lock, std::chrono::milliseconds(20));
        }
        lock.unlock();
        Join();
    }

    // The block read for `name` (its ownership passes to the caller), or no data.
    bool Take(const std::string& name, STextureBlock* block)
    {
        for (SJob& job : m_Jobs)
            if (job.read && job.entry.name == name) {
                *block = job.block;
                job.block = STextureBlock();
                job.read = false;
                return true;
            }
        return false;
    }

private:
    struct SJob {
        SEntry entry;
        STextureBlock block;
        bool read;
    };

    void Work()
    {
        for (size_t i = m_iNext++; i < m_Jobs.size() && !m_bStop; i = m_iNext++) {
            // Reading ahead gives way to the work: while a calculation (a series being
            // opened, a fusion, an effect) runs, the next file waits, unless the catalogue
            // run itself is waiting for the files.
            while (!m_bUrgent && !m_bStop && HDRProgressThread::IsCalculating())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            SJob& job = m_Jobs[i];
            const STextureRow& row = *job.entry.row;
            job.block = ReadTextureFile(m_Folders, QString::fromStdString(job.entry.name), TextureRowWidth(row, job.entry.index),
                                        TextureRowHeight(row, job.entry.index), 6, row.convert != 0);
            job.read = true;
            std::lock_guard<std::mutex> lock(m_Mutex);
            ++m_iDone;
            m_Changed.notify_all();
        }
        // The last thread to finish lets the idle decoders hand their pixel memory back.
        if (++m_iFinished == m_iThreads)
            ReleaseIdleDecoderMemory();
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Changed.notify_all();
    }

    void Join()
    {
        for (std::thread& worker : m_Workers)
            if (worker.joinable())
                worker.join();
        m_Workers.clear();
    }

    const STextureFolders m_Folders;
    const STextureGates m_Gates;
    std::vector<SJob> m_Jobs;
    std::vector<std::thread> m_Workers;
    std::atomic<size_t> m_iNext{0};
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bUrgent{false};
    int m_iThreads = 0;
    std::atomic<int> m_iFinished{0};
    size_t m_iDone = 0;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
};

CSystemTextures::CSystemTextures() = default;
CSystemTextures::~CSystemTextures() = default;

void CSystemTextures::StartReading(const STextureFolders& folders, const STextureGates& gates, int threads)
{
    if (m_pReader || m_bTexturesLoaded)
        return;
    SetFixedNeededFlags(gates);
    m_pReader = std::make_unique<CTextureReader>(folders, gates, threads);
}

bool CSystemTextures::Reading() const { return m_pReader != nullptr; }

size_t CSystemTextures::FilesReadAhead() const { return m_pReader ? m_pReader->FilesRead() : 0; }

void CSystemTextures::LoadAllTexturesIfNeeded(const STextureFolders& folders, const STextureGates& gates)
{
    if (!m_bTexturesLoaded)
        LoadAllTextures(folders, gates);
}

void CSystemTextures::LoadAllTextures(const STextureFolders& folders, const STextureGates& gates)
{
    // The wait below lets GUI events run; a call from one of them finds the run under way
    // (its progress scope keeps kernels from starting meanwhile) and returns.
    if (m_bLoading)
        return;
    m_bLoading = true;
    struct SDone {
        bool& flag;
        ~SDone() { flag = false; }
    } done{m_bLoading};
    if (m_pReader)
        m_pReader->Hurry();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Systemtexturen werden geladen..."));
    HDRProgressThread::AddMessage(1, 0.f);
    const double start = RZ_UI_GetActualTime();

    if (m_pReader && !m_pReader->Matches(folders, gates))
        m_pReader.reset();
    if (!m_pReader)
        StartReading(folders, gates);
    else
        SetFixedNeededFlags(gates);
    m_pReader->Hurry();
    m_pReader->Wait();

    {
        RZ_LaunchGuard guard;
        if (!guard.acquired()) {
            RZ_LaunchGuardRefuse("LoadAllTextures", "system textures");
            return;
        }
        for (const SEntry& entry : GatedEntries(gates)) {
            const STextureRow& row = *entry.row;
            if (!RZ_UI_GetTextureNeeded(entry.slot()))
                continue;
            STextureBlock block;
            // A slot flagged after the reading began.
            if (!m_pReader->Take(entry.name, &block))
                block = ReadTextureFile(folders, QString::fromStdString(entry.name), TextureRowWidth(row, entry.index),
                                        TextureRowHeight(row, entry.index), 6, row.convert != 0);
            InstallTextureBlock(entry.slot(), row.type, block);
        }
    }
    m_pReader.reset();
    HDRProgressThread::AddMessage(1, TextureProgressRatio());

    if (RZ_UI_GetShowExecuteKernelOutput()) {
        std::cout << int(RZ_UI_CalcTimeDifference(start)) << " ms - LoadAllTextures - Texture Memory: "
                  << TextureMemoryMiB() << " MB" << std::endl;
    }
    m_bTexturesLoaded = true;
    HDRProgressThread::AddMessage(1, 1.f);
}

void CSystemTextures::FreeAllTextures()
{
    m_pReader.reset();
    RZ_UI_FreeTexturesData();
    m_bTexturesLoaded = false;
    std::cout << "FreeAllTextures - Texture Memory: " << TextureMemoryMiB() << " MB" << std::endl;
}
