// Icons by theme name with the bundled fallback theme (see themeicon.h).
#include "runtime/themeicon.h"

#include <QFile>
#include <QHash>
#include <QSize>
#include <QStringList>
#include <mutex>

// Resources of the runtime library (the bundled icon theme). A static library's
// resources must be initialised by hand, outside any namespace.
static void InitRuntimeResources()
{
    Q_INIT_RESOURCE(runtime);
}

void NevkoInitIconTheme()
{
    static std::once_flag once;
    std::call_once(once, [] {
        InitRuntimeResources();
        QStringList paths = QIcon::themeSearchPaths();
        if (!paths.contains(QStringLiteral(":/icons")))
            paths << QStringLiteral(":/icons");
        QIcon::setThemeSearchPaths(paths);
        if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
            QIcon::setFallbackThemeName(QStringLiteral("nevko"));
        // Without any theme (no desktop session, offscreen) Qt looks nowhere, not even in
        // the fallback theme: then the bundled theme becomes the theme.
        if (QIcon::themeName().isEmpty())
            QIcon::setThemeName(QStringLiteral("nevko"));
    });
}

QIcon NevkoThemeIcon(const QString& name)
{
    NevkoInitIconTheme();
    // Windows ask for the same names many times (every operator page has its buttons):
    // each name is looked up once per theme.
    static std::mutex mutex;
    static QHash<QString, QIcon> cache;
    const QString key = QIcon::themeName() + QLatin1Char('/') + name;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto found = cache.constFind(key);
        if (found != cache.constEnd())
            return found.value();
    }
    QIcon bundled;
    for (const int size : {32, 64}) {
        const QString file = QStringLiteral(":/icons/nevko/%1x%1/%2.png").arg(size).arg(name);
        if (QFile::exists(file))
            bundled.addFile(file, QSize(size, size));
    }
    const QIcon icon = QIcon::fromTheme(name, bundled);
    const std::lock_guard<std::mutex> lock(mutex);
    cache.insert(key, icon);
    return icon;
}
