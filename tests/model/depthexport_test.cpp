// Writers of the depth-map exports: the committed player pages and the small VRML scene,
// the page's escaping and numbers, the relief's grid, counts and shapes (parsed back), the
// movie's atoms (parsed back) and its refusal of oversized data, and the folder names.
#include "model/depthexport.h"
#include "modeltestsupport.h"
#include "tests/shared/buildpaths.h"
#include "tests/shared/movieatoms.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#ifdef NEVKO_WITH_AVFORMAT
extern "C" {
#include <libavformat/avformat.h>
}
#endif

#include <clocale>
#include <map>
#include <vector>

using namespace nevko;

namespace {

// An unreadable or absent file yields an empty array, so a missing fixture fails the comparison
// instead of aborting the test.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares with a committed file; NEVKO_WRITE_FIXTURES=1 writes it instead (then read it).
void ExpectFixture(const QByteArray& text, const QString& name)
{
    // The path is resolved in the source tree, so written fixtures land in the repository rather
    // than the build folder.
    const QString path = buildpaths::InSource("/tests/data/output/") + name;
    // In writing mode the fixture is overwritten and then still compared; the QFile closes at the
    // end of this block, so ReadFile below sees the flushed bytes and the run passes on what it
    // wrote.
    if (qEnvironmentVariableIsSet("NEVKO_WRITE_FIXTURES")) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    EXPECT_EQ(text, ReadFile(path)) << name.toStdString();
}

// The author holds markup, a non-ASCII letter and an ampersand, so every page built from it
// exercises HTML escaping and UTF-8 output.
SWebAnimationPage Page(int frames)
{
    SWebAnimationPage page;
    page.frames = frames;
    page.title = QStringLiteral("Nevko Arvello - R4.42.02821");
    page.author = QStringLiteral("<b>Ä&</b>");
    page.heading = QStringLiteral("Platine");
    page.createdWith = QStringLiteral("Erstellt mit");
    page.homepage = QStringLiteral("https://nevko.example/");
    page.date = QStringLiteral("Wed Dec 16 2026");
    page.time = QStringLiteral("10:45:00");
    return page;
}

TEST(WebAnimationPage, CommittedPages)
{
    // The expected delays are 4500 divided by the frame count, rounded down: 4500 / 60 = 75, 4500
    // / 300 = 15, 4500 / 7 = 642.86 giving 642.
    struct Case { int frames; const char* file; const char* delay; };
    for (const Case& c : {Case{60, "Web60.html", "var DelayMs = 75;"}, Case{300, "Web300.html", "var DelayMs = 15;"},
                          Case{7, "Web7.html", "var DelayMs = 642;"}}) {
        const QByteArray text = WebAnimationPageText(Page(c.frames));
        ExpectFixture(text, QString::fromLatin1(c.file));
        const QList<QByteArray> lines = text.split('\n');
        EXPECT_TRUE(lines.contains(QByteArray(c.delay))) << c.file;
        // The charset declaration must be the fourth line of the page exactly.
        EXPECT_EQ(lines.at(3), QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"));
        // The author is escaped once, in UTF-8.
        EXPECT_TRUE(text.contains(" <font size=\"6\" color=\"#cfcfcf\"> Platine - &lt;b&gt;\xc3\x84&amp;&lt;/b&gt;</br>\n"));
        // No raw "<b>" anywhere shows the author is not inserted unescaped in some other place,
        // such as the title.
        EXPECT_FALSE(text.contains("<b>")) << c.file;
        // "&amp;lt;" would mean the author was escaped twice.
        EXPECT_FALSE(text.contains("&amp;lt;")) << c.file;
        // The last frame's file name is zero-padded to four digits while its id is not: with 60
        // frames it is "ImageSequence/0059.jpg" with id "FP59".
        const QString last = QStringLiteral(" <img src=\"ImageSequence/%1.jpg\" id=\"FP%2\"/></div>")
                                 .arg(c.frames - 1, 4, 10, QLatin1Char('0'))
                                 .arg(c.frames - 1);
        EXPECT_TRUE(text.contains(last.toUtf8())) << c.file;
        // Besides one image tag per frame, the page holds two more that point into the sequence
        // folder.
        EXPECT_EQ(text.count("<img src=\"ImageSequence/"), c.frames + 2);
        EXPECT_TRUE(text.contains("<a href=\"https://nevko.example/\">Nevko Arvello - R4.42.02821</a>"));
    }
}

TEST(WebAnimationPage, HeadingLine)
{
    // A null line marks the case where no heading line may appear at all.
    struct Case { const char* heading; const char* author; const char* line; };
    const Case cases[] = {{"T", "A", " <font size=\"6\" color=\"#cfcfcf\"> T - A</br>"},
                          {"T", "", " <font size=\"6\" color=\"#cfcfcf\"> T</br>"},
                          {"", "A", " <font size=\"6\" color=\"#cfcfcf\"> A</br>"},
                          {"", "", nullptr}};
    for (const Case& c : cases) {
        SWebAnimationPage page = Page(7);
        page.heading = QString::fromUtf8(c.heading);
        page.author = QString::fromUtf8(c.author);
        const QList<QByteArray> lines = WebAnimationPageText(page).split('\n');
        // The " - " separator appears only when both heading and author are non-empty; either one
        // alone is written bare.
        if (c.line)
            EXPECT_TRUE(lines.contains(QByteArray(c.line))) << c.heading << "|" << c.author;
        else
            EXPECT_FALSE(WebAnimationPageText(page).contains("<font size=\"6\""));
    }
    // A homepage without scheme gets the web prefix.
    SWebAnimationPage page = Page(1);
    page.homepage = QStringLiteral("nevko.example");
    EXPECT_TRUE(WebAnimationPageText(page).contains("<a href=\"http://nevko.example\">"));
}

TEST(DepthExportFolders, NamesAndFreeFolders)
{
    modeltest::EnsureQApplication();
    // The time is appended as yyyyMMdd_hhmmss directly after prefix and infix, with zero-padded
    // fields (9:07:03 gives 090703).
    const QDateTime now(QDate(2026, 3, 5), QTime(9, 7, 3));
    EXPECT_EQ(DepthExportFolderName(QStringLiteral("Nevko"), QStringLiteral("_html_"), now),
              QStringLiteral("Nevko_html_20260305_090703"));
    QTemporaryDir dir;
    const QString name = QStringLiteral("Nevko_vrml_20260305_090703");
    // With nothing on disk the name is used as is, joined to the parent with a single slash.
    const QString first = FreeExportFolder(dir.path(), name);
    EXPECT_EQ(first, dir.path() + QLatin1Char('/') + name);
    ASSERT_TRUE(QDir().mkpath(first));
    // Numbering of taken names starts at "_2" and continues past each existing folder, so the next
    // free one after "_2" is "_3".
    EXPECT_EQ(FreeExportFolder(dir.path(), name), first + QStringLiteral("_2"));
    ASSERT_TRUE(QDir().mkpath(first + QStringLiteral("_2")));
    EXPECT_EQ(FreeExportFolder(dir.path(), name), first + QStringLiteral("_3"));
}

// ---- VRML --------------------------------------------------------------------------------

TEST(VrmlScene, GridSizes)
{
    // The last two cases show limits of the grid: an empty picture still gives 5 x 5, and a 100:1
    // picture gives 100 x 5.
    struct Case { int w, h; float q; int gw, gh; };
    const Case cases[] = {{4000, 3000, 0.05f, 57, 43}, {400, 300, 0.01f, 11, 8}, {100, 100, 0.01f, 9, 9},
                          {10000, 100, 0.01f, 100, 5}, {0, 0, 0.5f, 5, 5}};
    for (const Case& c : cases) {
        const SVrmlGrid grid = VrmlGridSize(c.w, c.h, c.q);
        EXPECT_EQ(grid.width, c.gw) << c.w << "x" << c.h;
        EXPECT_EQ(grid.height, c.gh) << c.w << "x" << c.h;
    }
    // Both sizes follow from a front and a back grid plus a closing border: 2 x 57 x 43 = 4902
    // vertices; 2 x 56 x 42 x 2 = 9408 surface triangles plus 2 x (56 + 42) border quads of two
    // triangles each, 392, gives 9800.
    EXPECT_EQ(VrmlVertexCount({57, 43}), 4902);
    EXPECT_EQ(VrmlTriangleCount({57, 43}), 9800);
}

// The scene parsed back: its vertices (x, y, z) and its triangles.
struct SParsedScene
{
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::array<int, 3>> triangles;
    // The texture triangles come from texCoordIndex and texturePoints counts the commas of the
    // texture point list.
    std::vector<std::array<int, 3>> textureTriangles;
    int texturePoints = 0;
    QByteArray text;
};

// Commas become spaces and runs of whitespace collapse, then every four numbers form one face
// whose fourth must be the -1 terminator; a trailing incomplete group is dropped because the loop
// needs all four.
std::vector<std::array<int, 3>> ParseTriangles(const QByteArray& list)
{
    std::vector<std::array<int, 3>> triangles;
    QList<int> numbers;
    for (const QByteArray& token : QByteArray(list).replace(',', ' ').simplified().split(' '))
        if (!token.isEmpty())
            numbers << token.toInt();
    for (int k = 0; k + 3 < numbers.size(); k += 4) {
        EXPECT_EQ(numbers[k + 3], -1);
        triangles.push_back({numbers[k], numbers[k + 1], numbers[k + 2]});
    }
    return triangles;
}

// The scene is written to an in-memory buffer and every progress value handed to the callback is
// recorded.
SParsedScene Scene(const SVrmlGrid& grid, const std::vector<unsigned short>& depth, const SVrmlShape& shape)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::vector<float> reported;
    EXPECT_TRUE(WriteVrmlScene(&buffer, depth.data(), grid, shape, QStringLiteral("Nevko Arvello - R4.42.02821"),
                               [&reported](float f) { reported.push_back(f); }));
    // Progress is reported exactly four times at fixed fractions, whatever the grid size.
    EXPECT_EQ(reported, (std::vector<float>{0.3f, 0.6f, 0.85f, 1.0f}));
    SParsedScene scene;
    scene.text = buffer.data();
    const QByteArray& t = scene.text;
    // The offset 16 is the length of the marker (eight spaces, "point [" and the newline), so
    // parsing starts at the first vertex.
    const int points = t.indexOf("        point [\n") + 16;
    const int pointsEnd = t.indexOf("    ]\n}\n", points);
    // Newlines are dropped and the list split at commas; each vertex must be exactly "x y z" with
    // single spaces, and pieces with another field count, such as the empty one after the last
    // comma, are skipped.
    for (const QByteArray& v : t.mid(points, pointsEnd - points).replace('\n', "").split(',')) {
        const QList<QByteArray> xyz = v.split(' ');
        if (xyz.size() == 3)
            scene.vertices.push_back({xyz[0].toDouble(), xyz[1].toDouble(), xyz[2].toDouble()});
    }
    // The match is case-sensitive, so "texCoordIndex" is not found here and the first hit is the
    // geometry's index list; 13 skips the marker.
    const int faces = t.indexOf("coordIndex [\n") + 13;
    scene.triangles = ParseTriangles(t.mid(faces, t.indexOf("]\n", faces) - faces));
    // The search starts after the texture coordinate node so the geometry's own point list is not
    // matched again; each texture point must end in a comma to be counted.
    const int tex = t.indexOf("point [\n", t.indexOf("texCoord TextureCoordinate")) + 8;
    scene.texturePoints = t.mid(tex, t.indexOf(" ]\n", tex) - tex).count(',');
    // 16 is the length of "texCoordIndex [ ", including its trailing space.
    const int texIndex = t.indexOf("texCoordIndex [ ") + 16;
    scene.textureTriangles = ParseTriangles(t.mid(texIndex, t.indexOf(" ]\n", texIndex) - texIndex));
    return scene;
}

TEST(VrmlScene, LargeGridCountsAndClosedMesh)
{
    // From GridSizes this is the 57 x 43 grid; every point gets three depth values, all 40000.
    const SVrmlGrid grid = VrmlGridSize(4000, 3000, 0.05f);
    std::vector<unsigned short> depth(grid.width * grid.height * 3, 40000);
    SVrmlShape shape;
    const SParsedScene scene = Scene(grid, depth, shape);
    EXPECT_EQ((qint64)scene.vertices.size(), 4902);
    EXPECT_EQ((qint64)scene.triangles.size(), 9800);
    // Texture indices equal the vertex indices face for face, so each vertex has its own texture
    // point.
    EXPECT_EQ(scene.textureTriangles, scene.triangles);
    EXPECT_EQ(scene.texturePoints, 4902);
    // x runs from -W/2 in steps of W/57.
    EXPECT_NEAR(scene.vertices[0][0], -5.0, 1e-4);
    EXPECT_NEAR(scene.vertices[1][0] - scene.vertices[0][0], 10.0 / 57, 1e-3);
    // Closed: every edge belongs to exactly two triangles.
    std::map<std::pair<int, int>, int> edges;
    for (const auto& tri : scene.triangles)
        for (int k = 0; k < 3; ++k) {
            const int a = tri[k], b = tri[(k + 1) % 3];
            ++edges[{std::min(a, b), std::max(a, b)}];
        }
    for (const auto& edge : edges)
        ASSERT_EQ(edge.second, 2) << edge.first.first << "-" << edge.first.second;
}

TEST(VrmlScene, BackSurfaceByType)
{
    const SVrmlGrid grid{57, 43};
    // N is 2451; the front vertices take indices 0 to N - 1 and the back vertices follow at N to
    // 2N - 1.
    const int N = grid.width * grid.height;
    // 65535 is full depth everywhere, so the front relief is flat at its maximum.
    std::vector<unsigned short> depth(N * 3, 65535);
    SVrmlShape shape;
    shape.width = 10.0f;
    shape.height = 5.0f;
    shape.walls = 3.0f;
    // Solid sculpture: every back vertex at -T.
    shape.type = 2;
    SParsedScene scene = Scene(grid, depth, shape);
    for (int k = N; k < 2 * N; ++k)
        ASSERT_DOUBLE_EQ(scene.vertices[k][2], -3.0);
    // Sculpture: closer than T to a border (i <= 17 at this width) on the base.
    shape.type = 1;
    scene = Scene(grid, depth, shape);
    // Row 21 is the middle of the 43 rows; on it only columns 18 to 39 follow the front 3.0 lower,
    // the rest sit on the base at -3.
    const int row = 21;
    for (int i = 0; i < grid.width; ++i) {
        const auto& front = scene.vertices[row * grid.width + i];
        const auto& back = scene.vertices[N + row * grid.width + i];
        const bool inner = i >= 18 && i <= grid.width - 18;
        if (inner)
            EXPECT_NEAR(back[2], front[2] - 3.0, 1e-3) << i;
        else
            EXPECT_DOUBLE_EQ(back[2], -3.0) << i;
    }
    // Surface with edge protection: the border at zero, the shell T under the relief; full
    // depth gives 5.0 in the middle.
    shape.type = 0;
    shape.walls = 0.2f;
    scene = Scene(grid, depth, shape);
    // The first vertex is a border corner, pulled to exactly zero by edge protection.
    EXPECT_EQ(scene.vertices[0][2], 0.0);
    EXPECT_NEAR(scene.vertices[N][2], -0.2, 1e-6);
    EXPECT_TRUE(scene.text.contains("0.0000 -0.0000 5.0000,") || scene.text.contains(" 5.0000,"));
    // 21 x 57 + 28 is the centre vertex (row 21, column 28), where full depth reaches 5.0.
    EXPECT_DOUBLE_EQ(scene.vertices[21 * 57 + 28][2], 5.0);
    // Without edge protection the border keeps its relief.
    shape.edgeProtection = false;
    scene = Scene(grid, depth, shape);
    EXPECT_DOUBLE_EQ(scene.vertices[0][2], 5.0);
}

TEST(VrmlScene, CommittedSmallSceneUnderAnyLocale)
{
    const SVrmlGrid grid{6, 5};
    // Only the second of the three values per point is set, rising by 2000 from 0 to 58000; the
    // others stay zero.
    std::vector<unsigned short> depth(grid.width * grid.height * 3);
    for (int k = 0; k < grid.width * grid.height; ++k)
        depth[k * 3 + 1] = (unsigned short)(k * 2000);
    SVrmlShape shape;
    shape.type = 1;
    shape.walls = 0.5f;
    // The current locale name is copied into a std::string because the pointer setlocale returns
    // may be overwritten by the next setlocale call; a null result falls back to "C".
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // numbers stay with points where available
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteVrmlScene(&buffer, depth.data(), grid, shape, QStringLiteral("Nevko Arvello - R4.42.02821")));
    std::setlocale(LC_ALL, saved.c_str());
    ExpectFixture(buffer.data(), QStringLiteral("vrml.wrl"));
    const QList<QByteArray> lines = buffer.data().split('\n');
    // The lines checked are the format header and the two fixed viewpoints, which do not depend on
    // the grid.
    EXPECT_EQ(lines.at(0), QByteArray("#VRML V2.0 utf8"));
    EXPECT_EQ(lines.at(3), QByteArray("DEF Entry1 Viewpoint { position 0.0   0.0 20 orientation 0.0 0.0 1.0 0.0 "
                                      "description \"Top view\" }"));
    EXPECT_EQ(lines.at(4), QByteArray("DEF Entry2 Viewpoint { position 0.0 -10.0 15 orientation 1.0 0.0 0.0 0.7 "
                                      "description \"Front view\" }"));
}

// ---- Movie -------------------------------------------------------------------------------

using testshared::MovieU32;
using SAtom = testshared::SMovieAtom;

// The atoms of one level, in order; every size must fit the data exactly.
std::vector<SAtom> Atoms(const QByteArray& data)
{
    // The helper reports in error any atom whose size does not fit the data, and any such report
    // fails the test.
    QString error;
    const std::vector<SAtom> atoms = testshared::MovieAtoms(data, 0, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return atoms;
}

// Looks up the first child of the given type inside the parent's body; a missing child is reported
// through error.
SAtom Child(const SAtom& parent, const char* type)
{
    QString error;
    const SAtom atom = testshared::MovieChild(parent, type, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return atom;
}

TEST(Movie, AtomsForSixtyAndSevenFrames)
{
    modeltest::EnsureQApplication();
    QTemporaryDir dir;
    struct Case { int n; quint32 duration; quint32 mediaDuration; };
    // 60 frames at 15 per second last 4 s, 4000 in the movie's 1000-per-second scale; 7 frames
    // give 466.67, truncated to 466; the media durations are frames x 1024 (61440 and 7168).
    for (const Case& c : {Case{60, 4000, 61440}, Case{7, 466, 7168}}) {
        QStringList files;
        quint64 total = 0;
        for (int i = 0; i < c.n; ++i) {
            // File names carry the frame count so the two cases never share a file in the same
            // folder.
            const QString path = dir.filePath(QStringLiteral("%1_%2.jpg").arg(c.n).arg(i, 4, 10, QLatin1Char('0')));
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            // Every frame has a distinct size of 100 + 37 i bytes, so each sample size entry is
            // checked on its own.
            file.write(QByteArray(100 + 37 * i, char('a' + i % 26)));
            total += 100 + 37 * i;
            files << path;
        }
        const QString movie = dir.filePath(QStringLiteral("m%1.mov").arg(c.n));
        ASSERT_TRUE(WriteMovie(movie, files));
        const QByteArray data = ReadFile(movie);
        // The file is 36 bytes before the samples, then the samples, then the moov atom of 680 +
        // 4n bytes; for 60 frames the moov is 920 bytes.
        EXPECT_EQ(quint64(data.size()), 36 + total + 680 + 4 * c.n);
        EXPECT_TRUE(data.endsWith("Lavf55.16.102"));
        const std::vector<SAtom> top = Atoms(data);
        ASSERT_EQ(top.size(), 4u);
        EXPECT_EQ(top[0].type, "ftyp");
        EXPECT_EQ(top[0].body, QByteArray("qt  \0\0\x02\0qt  ", 12));
        EXPECT_EQ(top[1].type, "wide");
        EXPECT_EQ(top[2].type, "mdat");
        // The mdat body starts right after its 8-byte header at byte 36, the offset stco must
        // point to.
        EXPECT_EQ(top[2].offset + 8, 36);
        EXPECT_EQ(top[3].type, "moov");
        EXPECT_EQ(top[3].size, 680 + 4 * c.n);
        // The samples are the files byte for byte, one after another.
        QByteArray samples;
        for (const QString& f : files)
            samples += ReadFile(f);
        EXPECT_EQ(top[2].body, samples);

        const SAtom mvhd = Child(top[3], "mvhd");
        EXPECT_EQ(mvhd.size, 108);
        // In the mvhd body the time scale sits at 12 and the duration at 16; offset 96 is the next
        // track ID, 2 after the single track.
        EXPECT_EQ(MovieU32(mvhd.body, 12), 1000u);
        EXPECT_EQ(MovieU32(mvhd.body, 16), c.duration);
        EXPECT_EQ(MovieU32(mvhd.body, 96), 2u);
        const SAtom trak = Child(top[3], "trak");
        // The track grows by four bytes per frame, one sample-size entry each.
        EXPECT_EQ(trak.size, 531 + 4 * c.n);
        const SAtom tkhd = Child(trak, "tkhd");
        // tkhd flags 3 mark the track enabled and in the movie; width and height at 76 and 80 are
        // 16.16 fixed-point, 800 x 600.
        EXPECT_EQ(MovieU32(tkhd.body, 0), 3u);
        EXPECT_EQ(MovieU32(tkhd.body, 20), c.duration);
        EXPECT_EQ(MovieU32(tkhd.body, 76), 800u << 16);
        EXPECT_EQ(MovieU32(tkhd.body, 80), 600u << 16);
        // The single edit list entry spans the whole track duration.
        EXPECT_EQ(MovieU32(Child(Child(trak, "edts"), "elst").body, 8), c.duration);
        const SAtom mdia = Child(trak, "mdia");
        const SAtom mdhd = Child(mdia, "mdhd");
        // The media scale 15360 with a sample delta of 1024 gives 15360 / 1024 = 15 frames per
        // second.
        EXPECT_EQ(MovieU32(mdhd.body, 12), 15360u);
        EXPECT_EQ(MovieU32(mdhd.body, 16), c.mediaDuration);
        // Component type "mhlr" and subtype "vide" mark a video media handler.
        EXPECT_EQ(Child(mdia, "hdlr").body.mid(4, 8), QByteArray("mhlrvide"));
        const SAtom stbl = Child(Child(mdia, "minf"), "stbl");
        const SAtom stsd = Child(stbl, "stsd");
        EXPECT_EQ(stsd.size, 102);
        // Offset 12 skips version, entry count and entry size to reach the data format of the one
        // sample description.
        EXPECT_EQ(stsd.body.mid(12, 4), QByteArray("jpeg"));
        const SAtom stts = Child(stbl, "stts");
        EXPECT_EQ(MovieU32(stts.body, 8), quint32(c.n));
        EXPECT_EQ(MovieU32(stts.body, 12), 1024u);
        const SAtom stsz = Child(stbl, "stsz");
        // The sample size field before the count is zero for varying sizes, so the count sits at 8
        // and the entries start at 12.
        ASSERT_EQ(MovieU32(stsz.body, 8), quint32(c.n));
        for (int i = 0; i < c.n; ++i)
            EXPECT_EQ(MovieU32(stsz.body, 12 + 4 * i), quint32(100 + 37 * i));
        // The byte after the last size starts "stco", which points at offset 36.
        const SAtom stco = Child(stbl, "stco");
        // stco must follow the last sample size immediately, with no padding.
        EXPECT_EQ(stco.offset, stsz.offset + stsz.size);
        EXPECT_EQ(stco.size, 20);
        // A 20-byte stco holds a single chunk offset, so all samples form one chunk starting at
        // byte 36.
        EXPECT_EQ(MovieU32(stco.body, 8), 36u);
        EXPECT_EQ(Child(top[3], "udta").size, 33);
    }
}

// A movie of real JPEG frames as a video library reads it: one motion-JPEG stream of n
// frames at 15 frames per second, 800 x 600.
TEST(Movie, ReadByLibavformat)
{
#ifdef NEVKO_WITH_AVFORMAT
    modeltest::EnsureQApplication();
    QTemporaryDir dir;
    QStringList files;
    constexpr int n = 7;
    for (int i = 0; i < n; ++i) {
        QImage picture(800, 600, QImage::Format_RGB32);
        // Each frame gets its own colour, so the seven JPEG files differ.
        picture.fill(QColor(30 * i, 100, 200 - 20 * i));
        files << dir.filePath(QStringLiteral("%1.jpg").arg(i));
        ASSERT_TRUE(picture.save(files.last(), "JPG", 80));
    }
    const QString path = dir.filePath(QStringLiteral("clip.mov"));
    ASSERT_TRUE(WriteMovie(path, files));
    AVFormatContext* context = nullptr;
    // encodeName gives the path in the file system's encoding, so temporary folders with non-ASCII
    // names still open.
    ASSERT_EQ(avformat_open_input(&context, QFile::encodeName(path).constData(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(context, nullptr), 0);
    ASSERT_EQ(context->nb_streams, 1u);
    const AVStream* stream = context->streams[0];
    EXPECT_EQ(stream->codecpar->codec_id, AV_CODEC_ID_MJPEG);
    EXPECT_EQ(stream->codecpar->width, 800);
    EXPECT_EQ(stream->codecpar->height, 600);
    EXPECT_EQ(stream->nb_frames, n);
    // The frame rate rational is compared by cross-multiplying, which avoids integer division: num
    // / den must equal 15.
    EXPECT_EQ(stream->avg_frame_rate.num * 1, stream->avg_frame_rate.den * 15);
    AVPacket* packet = av_packet_alloc();
    int packets = 0;
    while (av_read_frame(context, packet) >= 0) {
        // Each packet matches its source file's size in order, so the reader sees the frames as
        // separate samples in the order written.
        EXPECT_EQ(packet->size, QFileInfo(files[packets]).size());
        ++packets;
        av_packet_unref(packet);
    }
    EXPECT_EQ(packets, n);
    av_packet_free(&packet);
    // Closing the input frees the context and sets the pointer back to null.
    avformat_close_input(&context);
#else
    GTEST_SKIP() << "libavformat is not installed: the movie is not read back by it";
#endif
}

TEST(Movie, MissingFramesAndOversizedData)
{
    modeltest::EnsureQApplication();
    QTemporaryDir dir;
    const QString frame = dir.filePath(QStringLiteral("0000.jpg"));
    QFile file(frame);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("JPEGDATA");
    file.close();
    const QString movie = dir.filePath(QStringLiteral("x.mov"));
    // A frame that cannot be read counts 0 bytes; the index stays consistent.
    ASSERT_TRUE(WriteMovie(movie, {frame, dir.filePath(QStringLiteral("missing.jpg"))}));
    const QByteArray data = ReadFile(movie);
    // 36 header bytes, the 8-byte frame, and a moov of 680 + 4 x 2 for two size entries, the
    // second of them zero.
    EXPECT_EQ(data.size(), 36 + 8 + 680 + 8);
    EXPECT_EQ(data.mid(36, 8), QByteArray("JPEGDATA"));
    // Data past the 32-bit "mdat" size is refused.
    EXPECT_TRUE(MovieFits({0xFFFFFFF0u, 7u}));
    EXPECT_FALSE(MovieFits({0xFFFFFFF0u, 8u}));
    // Two halves add up to exactly 2^32; the refusal shows the sum is not wrapped to zero in 32
    // bits.
    EXPECT_FALSE(MovieFits({0x80000000u, 0x80000000u}));
}

}  // namespace
