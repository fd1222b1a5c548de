/*
 * Writes the exports built from a depth-mapped result: dated folder names with a search for a free
 * name, an HTML page that cycles a numbered JPEG sequence, a VRML relief streamed from a depth
 * grid, and a QuickTime movie that wraps existing JPEG frame files. The VRML file and the movie go
 * through the checked save file, which is opened first, written in pieces and committed only when
 * every piece succeeded. The movie is a 36-byte head, then the frames back to back in one data
 * atom, then the index atom built from the same size list. The head's data size and the index
 * therefore have to match the bytes actually written.
 */
#include "model/depthexport.h"

#include "model/depthanimation.h"
#include "platform/checkedsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nevko {

// ---- Output folders --------------------------------------------------------------------

QString DepthExportFolderName(const QString& product, const QString& kind, const QDateTime& now)
{
    // The name is product, then kind, then the date as eight digits (year, month, day), an
    // underscore, and the time in Qt's text format with its colons removed.
    const QDate date = now.date();
    return product + kind + QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day())
           + QStringLiteral("_") + now.time().toString(Qt::TextDate).remove(QLatin1Char(':'));
}

QString FreeExportFolder(const QString& parent, const QString& name)
{
    const QString base = parent + QLatin1Char('/') + name;
    QString path = base;
    // Tries base, then base_2, base_3 and so on until no file or folder of that name exists;
    // nothing is created here.
    for (int k = 2; QFileInfo::exists(path); ++k)
        path = base + QStringLiteral("_%1").arg(k);
    return path;
}

// ---- Web animation page ----------------------------------------------------------------

QByteArray WebAnimationPageText(const SWebAnimationPage& page)
{
    // At least one frame, so the division below never sees zero. The delay 4500 / n spreads about
    // 4.5 seconds over one cycle, e.g. 30 frames give 150 ms.
    const int n = std::max(1, page.frames);
    QString text;
    auto line = [&text](const QString& row) { text += row + QLatin1Char('\n'); };
    line(QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"));
    line(QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"));
    line(QStringLiteral("<head>"));
    line(QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"));
    // The title, heading, author, date, time and link are HTML-escaped; the fixed markup is
    // written as it is.
    line(QStringLiteral(" <title>") + page.title.toHtmlEscaped() + QStringLiteral("</title>"));
    line(QStringLiteral("<SCRIPT language=\"JavaScript\">;"));
    line(QStringLiteral("var DelayMs = %1;").arg(4500 / n));
    line(QStringLiteral("var AnimationArr = new Array ();"));
    line(QStringLiteral("    AnimationArr[0] = new Array ();"));
    line(QStringLiteral("    AnimationArr[0][1] = %1;").arg(n));
    line(QStringLiteral("    AnimationArr[0][2] = 0;"));
    line(QStringLiteral("    AnimationArr[0][3] = null;"));
    // Entry 1 of AnimationArr[0] holds the frame count, entry 2 the shown frame, entry 3
    // the pending timer; the next frame follows DelayMs after the shown one has loaded.
    line(QStringLiteral("function StartAnimation() {"));
    line(QStringLiteral("    for (var i = 0; i < AnimationArr.length; i++)"));
    line(QStringLiteral("        Next(i);"));
    line(QStringLiteral("}"));
    line(QStringLiteral("function ShowImage(idx) {"));
    line(QStringLiteral("    var img = document.getElementById(\"Animation\");"));
    // ShowImage reads the state of AnimationArr[0] whatever idx is; only entry 0 is ever created.
    // It copies the src of the hidden preloaded frame into the visible image.
    line(QStringLiteral("    var frame = document.getElementById(\"FP\" + AnimationArr[0][2]);"));
    line(QStringLiteral("    img.onload = NextImage;"));
    line(QStringLiteral("    img.src = frame.src;"));
    line(QStringLiteral("}"));
    line(QStringLiteral("function Next(idx) {"));
    line(QStringLiteral("    AnimationArr[idx][2]++;"));
    line(QStringLiteral("    if (AnimationArr[idx][2] > AnimationArr[idx][1] - 1)"));
    line(QStringLiteral("        AnimationArr[idx][2] = 0;"));
    line(QStringLiteral("    ShowImage(idx);"));
    line(QStringLiteral("}"));
    line(QStringLiteral("function NextImage(idx) {"));
    // As an onload handler it receives an event object rather than a number, so idx falls back to
    // 0.
    line(QStringLiteral("    if (isNaN(parseInt(idx)))"));
    line(QStringLiteral("        idx = 0;"));
    line(QStringLiteral("    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);"));
    line(QStringLiteral("}"));
    line(QStringLiteral("</SCRIPT>"));
    line(QStringLiteral("<style>"));
    line(QStringLiteral("BR.clear {"));
    line(QStringLiteral("height: 2px;"));
    line(QStringLiteral("font-size: 2px;"));
    line(QStringLiteral("clear: both;"));
    line(QStringLiteral("}"));
    line(QStringLiteral("#LoadAllImages {"));
    line(QStringLiteral("display: none;"));
    line(QStringLiteral("}"));
    // Two style blocks that differ only in visibility: #ImageStart is shown and #resolution is
    // hidden.
    for (const bool hidden : {false, true}) {
        line(hidden ? QStringLiteral("#resolution {") : QStringLiteral("#ImageStart {"));
        line(QStringLiteral("float: left;"));
        line(QStringLiteral("margin: 0 0px;"));
        line(QStringLiteral("padding: 3px;"));
        line(QStringLiteral("border: 3px solid #808080;"));
        if (hidden)
            line(QStringLiteral("display: none;"));
        line(QStringLiteral("}"));
    }
    line(QStringLiteral("</style>"));
    line(QStringLiteral("</head>"));
    line(QStringLiteral("<body bgcolor=\"#272727\">"));
    line(QStringLiteral("<font face=Arial,Verdana>"));
    QString heading;
    // Heading and author are joined with " - " when both are given; otherwise the one present is
    // used, and no heading line is written when both are empty.
    if (!page.heading.isEmpty() && !page.author.isEmpty())
        heading = page.heading + QStringLiteral(" - ") + page.author;
    else
        heading = page.heading.isEmpty() ? page.author : page.heading;
    if (!heading.isEmpty())
        line(QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> ") + heading.toHtmlEscaped() + QStringLiteral("</br>"));
    for (const char* row :
         {"<div id=\"frame\">", " <br class=\"clear\" />", " <div id=\"content\">", "  <br class=\"clear\"/>",
          "  <div id=\"images-container\">",
          "    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" "
          "valign=\"top\" /></div>",
          "    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>", "    <br class=\"clear\"/>",
          "  </div>", " <br class=\"clear\"/>", " </div>", " <br class=\"clear\"/>", "</div>"})
        line(QString::fromLatin1(row));
    QString preload = QStringLiteral("<div id=\"LoadAllImages\">");
    // Hidden preload images FP0 .. FP(n-1) point to ImageSequence/0000.jpg, 0001.jpg and so on,
    // four digits each.
    for (int i = 0; i < n; ++i)
        preload += QStringLiteral(" <img src=\"ImageSequence/") + QString::asprintf("%04d", i)
                   + QStringLiteral(".jpg\" id=\"FP") + QString::number(i) + QStringLiteral("\"/>");
    line(preload + QStringLiteral("</div>"));
    line(QStringLiteral(" <font size=\"4\" color=\"#cfcfcf\">") + page.date.toHtmlEscaped() + QStringLiteral(", ")
         + page.time.toHtmlEscaped() + QStringLiteral("</font></br></br>"));
    // The homepage gets the web scheme only when it names none itself.
    QString homepage = page.homepage;
    if (!homepage.startsWith(QLatin1String("http://")) && !homepage.startsWith(QLatin1String("https://")))
        homepage.prepend(QStringLiteral("http://"));
    line(QStringLiteral(" <font size=\"5\" color=\"#cfcfcf\">") + page.createdWith.toHtmlEscaped()
         + QStringLiteral("<a href=\"") + homepage.toHtmlEscaped() + QStringLiteral("\">")
         + page.title.toHtmlEscaped() + QStringLiteral("</a></font></br>"));
    line(QStringLiteral("</font>"));
    line(QStringLiteral("</body>"));
    line(QStringLiteral("<SCRIPT language=\"JavaScript\">"));
    line(QStringLiteral("    window.onload = function() \t{"));
    line(QStringLiteral("        StartAnimation();"));
    line(QStringLiteral("    }"));
    line(QStringLiteral("</SCRIPT>"));
    line(QStringLiteral("</html>"));
    // UTF-8 bytes, matching the charset declared in the meta line.
    return text.toUtf8();
}

// ---- VRML relief -----------------------------------------------------------------------

namespace {

// Locale-independent number text, the same digits as printf's "%.<decimals>f".
void AppendFixed(QByteArray& out, float value, int decimals)
{
    char buffer[64];
    // to_chars ignores the locale, so the decimal point is '.'; result.ptr marks the end, and no
    // terminator is written.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    out.append(buffer, int(result.ptr - buffer));
}

void AppendInt(QByteArray& out, qint64 value)
{
    char buffer[24];
    // 24 bytes cover any 64-bit integer with its sign.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, int(result.ptr - buffer));
}

// One triangle pair: "a b c -1 d e f -1 " (faces) or with commas (texture indices).
void AppendPair(QByteArray& out, const int (&v)[6], bool commas)
{
    // The face terminator -1 follows the third and the sixth index, with a comma in the texture
    // list; e.g. {0, 1, 4, 1, 5, 4} gives "0 1 4 -1 1 5 4 -1 ".
    for (int k = 0; k < 6; ++k) {
        AppendInt(out, v[k]);
        out += (k == 2 || k == 5) ? (commas ? " -1, " : " -1 ") : " ";
    }
}

}  // namespace

SVrmlGrid VrmlGridSize(int w, int h, float quality)
{
    // quality counts per megapixel: each grid side is the picture side times quality /
    // sqrt(megapixels). e.g. 4000 x 3000 with quality 0.1 gives q ≈ 0.0289 and a 115 x 86 grid. A
    // zero size uses quality itself as the factor.
    float q = quality;
    if (w > 0 && h > 0)
        q = quality / std::sqrt((float)w * (float)h / 1000000.0f);
    SVrmlGrid grid;
    // Each side is at least 5 points.
    grid.width = std::max(5, (int)((float)w * q));
    grid.height = std::max(5, (int)((float)h * q));
    return grid;
}

qint64 VrmlTriangleCount(const SVrmlGrid& grid)
{
    const qint64 gw = grid.width, gh = grid.height;
    // The front and back give two triangles per cell each, and the four walls two per border
    // segment. The 5 x 5 minimum gives 64 + 16 + 16 = 96.
    return 4 * (gw - 1) * (gh - 1) + 4 * (gh - 1) + 4 * (gw - 1);
}

qint64 VrmlVertexCount(const SVrmlGrid& grid)
{
    // Each grid point appears once on the front and once on the back.
    return 2 * (qint64)grid.width * grid.height;
}

namespace {

// The scene's text in pieces of about a grid row, each handed to write (false: failed).
bool StreamVrmlScene(const std::function<bool(const QByteArray&)>& write, const unsigned short* depthGrid,
                     const SVrmlGrid& grid, const SVrmlShape& shape, const QString& title,
                     const std::function<void(float)>& progress)
{
    const int gw = grid.width;
    const int gh = grid.height;
    // N is the index offset of the back surface's vertices.
    const int N = gw * gh;
    // Dividing by the longer side M makes the relief's longer side W wide and the other side
    // proportional.
    const float M = (float)std::max(gw, gh);
    const float W = shape.width;
    const float T = shape.walls;
    const float cx = (float)(gw - 1) / 2.0f;
    const float cy = (float)(gh - 1) / 2.0f;
    bool ok = true;
    QByteArray out;
    // After a failed write ok stays false, but the scene is still produced to the end.
    auto flush = [&] {
        if (!write(out))
            ok = false;
        out.clear();
    };
    auto report = [&](float fraction) {
        if (progress)
            progress(fraction);
    };

    out += "#VRML V2.0 utf8\n";
    out += "#created with " + title.toUtf8() + "\n";
    out += "\n";
    out += "DEF Entry1 Viewpoint { position 0.0   0.0 20 orientation 0.0 0.0 1.0 0.0 description \"Top view\" }\n";
    out += "DEF Entry2 Viewpoint { position 0.0 -10.0 15 orientation 1.0 0.0 0.0 0.7 description \"Front view\" }\n";
    out += "\n";
    out += "NavigationInfo {\n    type [ \"EXAMINE\", \"ANY\" ]\n    headlight FALSE\n}\n";
    out += "\n";
    out += "Background { skyColor 0.18 0.18 0.18 }\n";
    out += "PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location -10.0 -15.0 20.0 }\n";
    out += "PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location   5.0   5.0 20.0 }\n";
    out += "Shape {\n    appearance Appearance {\n"
           "    material Material { ambientIntensity 0.1 shininess 0.9 specularColor 0.6 0.6 0.6 }\n"
           "    texture ImageTexture { url \"texture.jpg\" }\n    }\n    geometry IndexedFaceSet {\n"
           "    coord Coordinate {\n        point [\n";
    // The fixed header goes out as the first piece.
    flush();

    // Vertices: the front relief, then the back surface, one grid row per line.
    for (int back = 0; back < 2; ++back) {
        for (int j = 0; j < gh; ++j) {
            for (int i = 0; i < gw; ++i) {
                // x runs from -W/2 towards W/2 along the longer side. y is flipped so that grid
                // row 0 lies at the top.
                const float x = ((float)i / (float)gw - 0.5f) * W * (float)gw / M;
                const float y = ((1.0f - (float)j / (float)gh) - 0.5f) * W * (float)gh / M;
                // Only the middle one of the three 16-bit values per grid point is used.
                const float d = depthGrid[((size_t)j * gw + i) * 3 + 1];
                float e = 1.0f;
                // Edge protection scales the height by 1 - m^12, where m is the larger relative
                // distance from the centre: 1 in the middle, 0 on the border, and m = 0.9 keeps
                // about 72 %.
                if (shape.edgeProtection)
                    e = 1.0f - std::pow(std::max(std::fabs(cx - (float)i) / cx, std::fabs(cy - (float)j) / cy), 12.0f);
                // The factor times 65535 is 1, so the largest depth value reaches shape.height.
                const float r = d * 1.5259022e-05f * shape.height * e;
                float z = r;
                if (back) {
                    // For the back surface, type 1 follows the relief at depth T inside a wall of
                    // thickness T and lies flat at -T near the edges. Type 2 is flat at -T. Any
                    // other type follows the front at depth T.
                    switch (shape.type) {
                    case 1: {
                        const bool inner = i >= 2 && i < gw - 2 && j >= 2 && j < gh - 2 && T < W * (float)i / M
                                           && T < W * (float)(gw - i) / M && T < W * (float)j / M
                                           && T < W * (float)(gh - j) / M;
                        z = inner ? r - T : -T;
                        break;
                    }
                    case 2:
                        z = -T;
                        break;
                    default:
                        z = r - T;
                        break;
                    }
                }
                AppendFixed(out, x, 4);
                out += ' ';
                AppendFixed(out, y, 4);
                out += ' ';
                AppendFixed(out, z, 4);
                out += ',';
            }
            out += '\n';
            flush();
        }
    }
    out += "    ]\n}\n";
    // Progress goes to 0.3, 0.6, 0.85 and 1 after the vertices, faces, texture points and texture
    // indices.
    report(0.3f);

    // Faces: front and back rows, then the four walls on one line. The texture index list
    // repeats them with commas.
    auto faces = [&](bool commas) {
        // Rows of the front (offset 0) and of the back (offset N): each cell between rows j-1 and
        // j becomes the two triangles a, a+1, b and a+1, b+1, b.
        for (int offset : {0, N}) {
            for (int j = 1; j < gh; ++j) {
                for (int i = 0; i < gw - 1; ++i) {
                    const int a = (j - 1) * gw + i + offset;
                    const int b = j * gw + i + offset;
                    AppendPair(out, {a, a + 1, b, a + 1, b + 1, b}, commas);
                }
                if (!commas)
                    out += '\n';
                flush();
            }
        }
        // The walls join each front border vertex t to its back copy N + t, in this order: left
        // column, right column, last grid row, first grid row.
        for (int j = 0; j < gh - 1; ++j) {
            const int t = j * gw;
            AppendPair(out, {t, t + gw, N + t, t + gw, N + t + gw, N + t}, commas);
        }
        for (int j = 0; j < gh - 1; ++j) {
            const int t = j * gw + gw - 1;
            AppendPair(out, {t, t + gw, N + t, t + gw, N + t + gw, N + t}, commas);
        }
        for (int i = 0; i < gw - 1; ++i) {
            const int t = (gh - 1) * gw + i;
            AppendPair(out, {t, t + 1, N + t, t + 1, N + t + 1, N + t}, commas);
        }
        for (int i = 0; i < gw - 1; ++i) {
            const int t = i;
            AppendPair(out, {t, t + 1, N + t, t + 1, N + t + 1, N + t}, commas);
        }
    };
    // Face indices are written first, with spaces and line breaks, and texture indices later, with
    // commas. Both come from the same lambda, so the two lists stay in step.
    out += "coordIndex [\n";
    faces(false);
    out += "]\n";
    flush();
    report(0.6f);

    out += "texCoord TextureCoordinate {\npoint [\n";
    for (int copy = 0; copy < 2; ++copy) {
        for (int j = 0; j < gh; ++j) {
            for (int i = 0; i < gw; ++i) {
                // u runs from 0 to 1 - 1/gw and v from 1 - 1/gh down to 0, e.g. gw = 5 gives u =
                // 0, 0.2, 0.4, 0.6, 0.8. The front and back copies share these coordinates.
                const float u = (float)i / (float)(gw - 1) * (1.0f - 1.0f / (float)gw);
                const float v = (1.0f - (float)j / (float)(gh - 1)) * (1.0f - 1.0f / (float)gh);
                AppendFixed(out, u, 6);
                out += ' ';
                AppendFixed(out, v, 6);
                out += ',';
            }
            out += '\n';
            flush();
        }
    }
    out += " ]\n}\n";
    report(0.85f);

    out += "texCoordIndex [ ";
    faces(true);
    out += " ]\n";
    out += " solid FALSE\n }\n}\n";
    flush();
    report(1.0f);
    return ok;
}

}  // namespace

bool WriteVrmlScene(QIODevice* device, const unsigned short* depthGrid, const SVrmlGrid& grid,
                    const SVrmlShape& shape, const QString& title, const std::function<void(float)>& progress)
{
    // A piece counts as written only when the device took all of its bytes.
    return StreamVrmlScene([device](const QByteArray& bytes) { return device->write(bytes) == bytes.size(); },
                           depthGrid, grid, shape, title, progress);
}

bool WriteVrmlFile(const QString& path, const unsigned short* depthGrid, const SVrmlGrid& grid,
                   const SVrmlShape& shape, const QString& title, const std::function<void(float)>& progress)
{
    nevko::platform::CCheckedSaveFile file(path);
    if (!file.Open())
        return false;
    // Commit runs only when every piece of the scene was written.
    const bool written =
        StreamVrmlScene([&file](const QByteArray& bytes) { return file.Write(bytes); }, depthGrid, grid, shape,
                        title, progress);
    return written && file.Commit();
}

// ---- QuickTime movie -------------------------------------------------------------------

namespace {

constexpr int kMovieWidth = kMovieCanvasWidth;
constexpr int kMovieHeight = kMovieCanvasHeight;

class CAtomWriter
{
public:
    // Big-endian: U16 and U32 write the high byte first.
    void U8(quint8 v) { m_Data.append(char(v)); }
    void U16(quint16 v)
    {
        U8(quint8(v >> 8));
        U8(quint8(v));
    }
    void U32(quint32 v)
    {
        U16(quint16(v >> 16));
        U16(quint16(v));
    }
    void Zeros(int count) { m_Data.append(count, '\0'); }
    void Text(const char* text) { m_Data.append(text); }
    // Opens an atom: its size is filled in by End.
    void Begin(const char* type)
    {
        // Begin records the offset of a 4-byte size placeholder, which is followed by the
        // 4-character type. Atoms nest, and each End closes the innermost open one.
        m_Open.push_back(m_Data.size());
        U32(0);
        Text(type);
    }
    void End()
    {
        const int start = m_Open.back();
        m_Open.pop_back();
        // The size covers the header and everything written since Begin, e.g. the empty "wide"
        // atom is 8 bytes.
        const quint32 size = quint32(m_Data.size() - start);
        for (int k = 0; k < 4; ++k)
            m_Data[start + k] = char(size >> (24 - 8 * k));
    }
    void Matrix()
    {
        // The identity matrix: 1.0 in 16.16 fixed point on the first two diagonal entries and 1.0
        // in 2.30 on the last.
        for (quint32 v : {0x10000u, 0u, 0u, 0u, 0x10000u, 0u, 0u, 0u, 0x40000000u})
            U32(v);
    }
    QByteArray Data() const { return m_Data; }

private:
    QByteArray m_Data;
    std::vector<int> m_Open;
};

}  // namespace

QByteArray MovieHead(quint64 sampleBytes)
{
    CAtomWriter w;
    w.Begin("ftyp");
    w.Text("qt  ");
    w.U32(0x200);
    w.Text("qt  ");
    w.End();
    w.Begin("wide");
    w.End();
    // The mdat header is written by hand, without End. Its size is the 8-byte header plus
    // sampleBytes, and the frames that follow must fill it exactly.
    w.U32(quint32(sampleBytes + 8));
    w.Text("mdat");
    return w.Data();
}

QByteArray MovieIndex(const std::vector<quint32>& sampleSizes)
{
    const quint32 n = quint32(sampleSizes.size());
    // Duration in the movie time scale of 1000 per second at 15 frames per second, e.g. 30 frames
    // give 2000.
    const quint32 duration = quint32((float)n / 15.0f * 1000.0f);
    CAtomWriter w;
    w.Begin("moov");
    w.Begin("mvhd");
    w.U32(0);          // version and flags
    w.U32(0);          // creation time
    w.U32(0);          // modification time
    w.U32(1000);       // time scale
    w.U32(duration);
    w.U32(0x10000);    // rate 1.0
    w.U16(0x100);      // volume 1.0
    w.Zeros(10);
    w.Matrix();
    w.Zeros(6 * 4);    // preview, poster, selection and current times
    w.U32(2);          // next track ID
    w.End();

    w.Begin("trak");
    w.Begin("tkhd");
    w.U32(3);          // version 0, flags 3 (enabled, in movie)
    w.U32(0);
    w.U32(0);
    w.U32(1);          // track ID
    w.U32(0);
    w.U32(duration);
    w.Zeros(8);
    w.U16(0);          // layer
    w.U16(0);          // alternate group
    w.U16(0);          // volume
    w.U16(0);
    w.Matrix();
    w.U32(quint32(kMovieWidth) << 16);
    w.U32(quint32(kMovieHeight) << 16);
    w.End();
    w.Begin("edts");
    w.Begin("elst");
    w.U32(0);
    w.U32(1);
    w.U32(duration);
    w.U32(0);          // media time
    w.U32(0x10000);    // media rate 1.0
    w.End();
    w.End();

    w.Begin("mdia");
    w.Begin("mdhd");
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.U32(15360);      // media time scale: 1024 per frame at 15 frames per second
    // n frames of 1024 units each.
    w.U32(1024 * n);
    w.U16(0);          // language
    w.U16(0);          // quality
    w.End();
    w.Begin("hdlr");
    w.U32(0);
    w.Text("mhlr");
    w.Text("vide");
    w.Zeros(12);       // manufacturer, flags, flags mask
    w.U8(12);
    w.Text("VideoHandler");
    w.End();
    w.Begin("minf");
    w.Begin("vmhd");
    w.U32(1);
    w.U16(0);          // graphics mode
    w.Zeros(6);        // opcolor
    w.End();
    w.Begin("hdlr");
    w.U32(0);
    w.Text("dhlr");
    w.Text("url ");
    w.Zeros(12);
    w.U8(11);
    w.Text("DataHandler");
    w.End();
    w.Begin("dinf");
    w.Begin("dref");
    w.U32(0);
    w.U32(1);
    // The single data reference entry: 4 bytes of size, the type and 4 bytes of flags, 12 in all.
    w.U32(12);
    w.Text("url ");
    w.U32(1);          // the data is in this file
    w.End();
    w.End();
    w.Begin("stbl");
    w.Begin("stsd");
    w.U32(0);
    w.U32(1);
    // The length of the single sample description that follows, from its size field to the colour
    // table ID.
    w.U32(86);
    w.Text("jpeg");
    w.Zeros(6);
    w.U16(1);          // data reference index
    w.U16(0);          // version
    w.U16(0);          // revision level
    w.Text("FFMP");
    w.U32(512);        // temporal quality
    w.U32(512);        // spatial quality
    w.U16(kMovieWidth);
    w.U16(kMovieHeight);
    w.U32(72u << 16);
    w.U32(72u << 16);
    w.U32(0);          // data size
    w.U16(1);          // frame count
    w.Zeros(32);       // compressor name
    w.U16(24);         // depth
    w.U16(0xFFFF);     // colour table ID -1
    w.End();
    w.Begin("stts");
    w.U32(0);
    w.U32(1);
    // One time-to-sample entry: all n samples last 1024 units.
    w.U32(n);
    w.U32(1024);
    w.End();
    w.Begin("stsc");
    w.U32(0);
    w.U32(1);
    // One sample-to-chunk entry: chunk 1 holds all n samples and uses description 1.
    w.U32(1);
    w.U32(n);
    w.U32(1);
    w.End();
    w.Begin("stsz");
    w.U32(0);
    w.U32(0);
    w.U32(n);
    // Sizes in the same order as the frames in mdat.
    for (quint32 size : sampleSizes)
        w.U32(size);
    w.End();
    w.Begin("stco");
    w.U32(0);
    w.U32(1);
    // 36 is the length of MovieHead's output, which WriteMovie checks.
    w.U32(36);         // all samples form one chunk right after the "mdat" header
    w.End();
    w.End();  // stbl
    w.End();  // minf
    w.End();  // mdia
    w.End();  // trak

    w.Begin("udta");
    w.Begin("\xA9swr");
    w.U16(13);
    w.U16(0x55C4);
    w.Text("Lavf55.16.102");
    w.End();
    w.End();
    w.End();  // moov
    return w.Data();
}

bool MovieFits(const std::vector<quint32>& sampleSizes)
{
    quint64 total = 0;
    for (quint32 size : sampleSizes)
        total += size;
    // The 8 accounts for the mdat header: the data atom's 32-bit size must hold the header plus
    // every frame.
    return total + 8 <= 0xFFFFFFFFull;
}

bool WriteMovie(const QString& path, const QStringList& frameFiles)
{
    std::vector<quint32> sizes;
    sizes.reserve(frameFiles.size());
    quint64 total = 0;
    for (const QString& frame : frameFiles) {
        // A path that is not a file counts as 0 bytes.
        const qint64 size = QFileInfo(frame).isFile() ? QFileInfo(frame).size() : 0;
        if (size > (qint64)0xFFFFFFFF)
            return false;
        sizes.push_back(quint32(size));
        total += quint64(size);
    }
    if (!MovieFits(sizes))
        return false;
    nevko::platform::CCheckedSaveFile movie(path);
    if (!movie.Open())
        return false;
    const QByteArray head = MovieHead(total);
    // The head must be exactly 36 bytes so that the chunk offset in the index points at the first
    // frame.
    bool ok = head.size() == 36 && movie.Write(head);
    for (size_t k = 0; k < sizes.size() && ok; ++k) {
        QFile frame(frameFiles[int(k)]);
        // A frame that cannot be opened is skipped, and writing goes on with the next one.
        if (!frame.open(QIODevice::ReadOnly))
            continue;
        const QByteArray data = frame.read(sizes[k]);
        // A file that changed size since it was measured would break the index.
        ok = data.size() == qint64(sizes[k]) && movie.Write(data);
    }
    // The index is built from the measured sizes.
    const QByteArray index = MovieIndex(sizes);
    ok = ok && !index.isEmpty() && movie.Write(index);
    if (!ok) {
        // Any failed step cancels the checked file instead of committing it.
        movie.Cancel();
        return false;
    }
    return movie.Commit();
}

}  // namespace nevko
