// Writers of the depth-map exports, without widgets: the web animation's player page
// "Web.html", the VRML relief "vrml.wrl" and the QuickTime motion-JPEG movie, plus the
// names of their output folders. Numbers are written the same under every locale. Files
// are written whole or not at all (checked saves). Any thread; nothing shared.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;

namespace nevko {

// ---- Output folders --------------------------------------------------------------------

// product + kind ("_html_", "_vrml_") + "yyyyMMdd" + "_" + "hhmmss".
QString DepthExportFolderName(const QString& product, const QString& kind, const QDateTime& now);
// parent + "/" + name when no such entry exists, else the first free of name + "_2",
// "_3", ... (an earlier export is never written into).
QString FreeExportFolder(const QString& parent, const QString& name);

// ---- Web animation page ----------------------------------------------------------------

struct SWebAnimationPage
{
    int frames = 1;
    QString title;        // the product's release title ("%1 %2 - %3")
    QString author;       // the panel's author field
    QString heading;      // the panel's title field
    QString createdWith;  // translation of "Erstellt mit"
    QString homepage;     // the homepage address without scheme prefix handling
    QString date;         // QDate::toString(Qt::TextDate)
    QString time;         // QTime::toString(Qt::TextDate)
};

// The page's text: XHTML in UTF-8 whose script cycles the frames "ImageSequence/%04d.jpg"
// in about 4.5 s. Author, heading, title and homepage are escaped.
QByteArray WebAnimationPageText(const SWebAnimationPage& page);

// ---- VRML relief -----------------------------------------------------------------------

// Mesh resolution for a w x h result and quality q: about q^2 x 1,000,000 points, each
// side at least 5.
struct SVrmlGrid
{
    int width = 5;
    int height = 5;
};
SVrmlGrid VrmlGridSize(int w, int h, float quality);

struct SVrmlShape
{
    float width = 10.0f;   // cm, the longer side
    float height = 5.0f;   // cm, relief height of the largest depth
    int type = 0;          // 0 surface, 1 sculpture, 2 solid sculpture
    bool edgeProtection = true;
    float walls = 0.2f;    // cm
};

// Triangles and vertices of a grid's closed mesh.
qint64 VrmlTriangleCount(const SVrmlGrid& grid);
qint64 VrmlVertexCount(const SVrmlGrid& grid);

// Streams the scene to device row by row: front and back vertices from the depth grid
// (grid.width x grid.height RGB16, depth in the second value), faces, texture coordinates.
// progress(fraction) after the vertices (0.3), faces (0.6), texture points (0.85) and at the
// end (1.0). False when a write failed.
bool WriteVrmlScene(QIODevice* device, const unsigned short* depthGrid, const SVrmlGrid& grid,
                    const SVrmlShape& shape, const QString& title,
                    const std::function<void(float)>& progress = {});
// The scene written whole or not at all to path (a checked save; an existing file stays as
// it was on failure). False when it cannot be written.
bool WriteVrmlFile(const QString& path, const unsigned short* depthGrid, const SVrmlGrid& grid,
                   const SVrmlShape& shape, const QString& title,
                   const std::function<void(float)>& progress = {});

// ---- QuickTime movie -------------------------------------------------------------------

// The movie of n JPEG samples of the given byte sizes at 15 frames per second, 800 x 600:
// the 36-byte head ("ftyp", "wide", the "mdat" header) and the "moov" atom that follows the
// samples.
QByteArray MovieHead(quint64 sampleBytes);
QByteArray MovieIndex(const std::vector<quint32>& sampleSizes);
// Whether the samples fit the 32-bit atom sizes of the format.
bool MovieFits(const std::vector<quint32>& sampleSizes);

// Writes the movie at path from the frame files in order; an unreadable file counts 0 bytes.
// False (and nothing at path) when the movie would not fit or cannot be written.
bool WriteMovie(const QString& path, const QStringList& frameFiles);

}  // namespace nevko
