// External editors (desktop entries or executables) and the program-wide settings folder.
//
// Desktop entries are read with a small parser of our own rather than QSettings: the INI
// reader of Qt treats ";" and "," specially and does not know the desktop-entry escapes,
// and an Exec line must be split by the desktop-entry quoting rules, never by a shell.

#include "platform/externalapps.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace nevko::platform {

namespace {

const QLatin1String kDesktopSuffix(".desktop");

QString WithSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// The "applications" folders in which desktop ids are looked up, most important first:
// $XDG_DATA_HOME (default ~/.local/share), then each entry of $XDG_DATA_DIRS (default
// /usr/local/share:/usr/share). Relative entries are ignored, as the base-directory rules ask.
QStringList ApplicationFolders()
{
    QStringList bases;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        home = QDir::homePath() + QStringLiteral("/.local/share");
    bases << home;
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share/:/usr/share/");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir))
            bases << dir;

    QStringList folders;
    for (const QString& base : bases) {
        const QString folder = QDir::cleanPath(base + QStringLiteral("/applications"));
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

// Undoes the escapes of a desktop-entry string value: \s \n \t \r \\ (an unknown escape
// keeps its backslash so that the Exec quoting below still sees it).
QString UnescapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: out += QLatin1Char('\\'); out += next; break;
        }
    }
    return out;
}

struct SDesktopEntry {
    bool valid = false;  // readable, with a [Desktop Entry] group
    QString type;
    QString name;
    QString exec;
    QString path;        // working directory (Path=)
    bool hidden = false;
};

// Reads the keys of the [Desktop Entry] group that starting an editor needs.
SDesktopEntry ReadDesktopEntry(const QString& file)
{
    SDesktopEntry entry;
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = (line == QLatin1String("[Desktop Entry]"));
            if (inMainGroup)
                entry.valid = true;
            continue;
        }
        if (!inMainGroup)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // The first occurrence of a key counts.
        if (key == QLatin1String("Type") && entry.type.isEmpty())
            entry.type = UnescapeValue(value);
        else if (key == QLatin1String("Name") && entry.name.isEmpty())
            entry.name = UnescapeValue(value);
        else if (key == QLatin1String("Exec") && entry.exec.isEmpty())
            entry.exec = UnescapeValue(value);
        else if (key == QLatin1String("Path") && entry.path.isEmpty())
            entry.path = UnescapeValue(value);
        else if (key == QLatin1String("Hidden"))
            entry.hidden = (value == QLatin1String("true"));
    }
    return entry;
}

// An entry that can be started: an application with a command line.
bool IsStartable(const SDesktopEntry& entry)
{
    return entry.valid && !entry.hidden && entry.type == QLatin1String("Application")
           && !entry.exec.trimmed().isEmpty();
}

// The desktop id of a file below an applications folder: its path relative to that folder
// with "/" turned into "-". Empty when the file is not below the folder.
QString DesktopIdBelow(const QString& folder, const QString& file)
{
    const QString prefix = folder + QLatin1Char('/');
    if (!file.startsWith(prefix))
        return QString();
    QString relative = file.mid(prefix.size());
    relative.replace(QLatin1Char('/'), QLatin1Char('-'));
    return relative;
}

// The file of a desktop id: the first applications folder that holds it wins. An id may
// stand for a file in a sub-folder ("kde-foo.desktop" for "kde/foo.desktop").
QString ResolveDesktopId(const QString& id)
{
    if (id.isEmpty() || !id.endsWith(kDesktopSuffix) || id.contains(QLatin1Char('/'))
        || id.startsWith(QLatin1Char('.')))
        return QString();
    for (const QString& folder : ApplicationFolders()) {
        const QString direct = folder + QLatin1Char('/') + id;
        if (QFileInfo(direct).isFile())
            return direct;
        if (!id.contains(QLatin1Char('-')))
            continue;
        QDirIterator it(folder, QStringList{QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = QDir::cleanPath(it.next());
            if (DesktopIdBelow(folder, file) == id)
                return file;
        }
    }
    return QString();
}

bool IsExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// The desktop file an id names: an absolute path to a ".desktop" file or a desktop id.
QString DesktopFileOfId(const QString& id)
{
    if (QDir::isAbsolutePath(id))
        return id.endsWith(kDesktopSuffix) ? id : QString();
    return ResolveDesktopId(id);
}

// Splits an Exec value into arguments by the desktop-entry rules: arguments are separated
// by spaces; an argument may be quoted with double quotes, inside which a backslash escapes
// the next character ('"', '`', '$', '\'). Field codes are left in place ("%%" too). False
// for an unterminated quote.
bool SplitExec(const QString& exec, QStringList* arguments)
{
    QStringList out;
    QString current;
    bool inArgument = false;
    bool inQuotes = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                current += exec.at(++i);
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                current += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inArgument) {
                out << current;
                current.clear();
                inArgument = false;
            }
            continue;
        }
        inArgument = true;
        if (c == QLatin1Char('"'))
            inQuotes = true;
        else
            current += c;
    }
    if (inQuotes)
        return false;
    if (inArgument)
        out << current;
    *arguments = out;
    return true;
}

// Replaces the field codes of one argument. An argument that is exactly %f, %F, %u or %U
// becomes one argument per file; inside a longer argument %f and %u stand for the first
// file. "%%" is a literal "%"; every other field code is dropped, and an argument that
// consisted of dropped codes alone disappears.
void ExpandFieldCodes(const QString& argument, const QStringList& files, QStringList* out)
{
    if (argument == QLatin1String("%f") || argument == QLatin1String("%F")
        || argument == QLatin1String("%u") || argument == QLatin1String("%U")) {
        *out << files;
        return;
    }
    QString result;
    bool hadCode = false;
    for (int i = 0; i < argument.size(); ++i) {
        const QChar c = argument.at(i);
        if (c != QLatin1Char('%') || i + 1 >= argument.size()) {
            result += c;
            continue;
        }
        const QChar code = argument.at(++i);
        if (code == QLatin1Char('%')) {
            result += QLatin1Char('%');
            continue;
        }
        hadCode = true;
        if ((code == QLatin1Char('f') || code == QLatin1Char('u') || code == QLatin1Char('F')
             || code == QLatin1Char('U')) && !files.isEmpty())
            result += files.first();
    }
    if (result.isEmpty() && hadCode)
        return;
    *out << result;
}

// The program to start: an absolute path must be an executable file; a bare name is looked
// up in PATH. Empty when nothing startable is found.
QString ResolveProgram(const QString& program)
{
    if (program.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(program))
        return IsExecutableFile(program) ? program : QString();
    if (program.contains(QLatin1Char('/')))
        return QString();
    return QStandardPaths::findExecutable(program);
}

bool StartDesktopEntry(const QString& desktopFile, const QStringList& files)
{
    const SDesktopEntry entry = ReadDesktopEntry(desktopFile);
    if (!IsStartable(entry))
        return false;
    QStringList parts;
    if (!SplitExec(entry.exec, &parts) || parts.isEmpty())
        return false;
    const QString program = ResolveProgram(parts.first());
    if (program.isEmpty())
        return false;
    QStringList arguments;
    for (int i = 1; i < parts.size(); ++i)
        ExpandFieldCodes(parts.at(i), files, &arguments);
    const QString workingDirectory = QFileInfo(entry.path).isDir() ? entry.path : QString();
    return QProcess::startDetached(program, arguments, workingDirectory);
}

// Folder of the running executable without a trailing "/". Works without an application
// object too (through /proc/self/exe).
QString ExecutableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return exe.isEmpty() ? QDir::currentPath() : QFileInfo(exe).absolutePath();
}

} // namespace

QString externalAppIdFromPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    if (!info.isFile())
        return QString();
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());

    if (absolute.endsWith(kDesktopSuffix)) {
        if (!IsStartable(ReadDesktopEntry(absolute)))
            return QString();
        // Below an applications folder the desktop id names it, as long as that id leads back
        // to this very file (a file of the same id in an earlier folder would shadow it).
        const QString canonical = info.canonicalFilePath();
        for (const QString& folder : ApplicationFolders()) {
            QStringList candidates{absolute};
            if (canonical != absolute)
                candidates << canonical;
            for (const QString& candidate : candidates) {
                const QString id = DesktopIdBelow(folder, candidate);
                if (id.isEmpty())
                    continue;
                const QString resolved = ResolveDesktopId(id);
                if (!resolved.isEmpty() && QFileInfo(resolved).canonicalFilePath() == canonical)
                    return id;
            }
        }
        return absolute;
    }
    return info.isExecutable() ? absolute : QString();
}

QString externalAppDisplayName(const QString& id)
{
    if (id.isEmpty())
        return QString();
    const QString desktopFile = DesktopFileOfId(id);
    if (!desktopFile.isEmpty()) {
        const SDesktopEntry entry = ReadDesktopEntry(desktopFile);
        if (!entry.valid)
            return QString();
        return entry.name.isEmpty() ? QFileInfo(desktopFile).completeBaseName() : entry.name;
    }
    if (QDir::isAbsolutePath(id) && IsExecutableFile(id))
        return QFileInfo(id).fileName();
    return QString();
}

bool openFilesWithExternalApp(const QString& id, const QStringList& files)
{
    if (id.isEmpty())
        return false;
    const QString desktopFile = DesktopFileOfId(id);
    if (!desktopFile.isEmpty())
        return StartDesktopEntry(desktopFile, files);
    if (QDir::isAbsolutePath(id) && IsExecutableFile(id))
        return QProcess::startDetached(id, files);
    return false;
}

QString programSettingsFolder()
{
    const QString overridden = qEnvironmentVariable("NEVKO_SETTINGS_DIR");
    if (!overridden.isEmpty())
        return WithSlash(overridden);
    const QString appDir = ExecutableFolder();
    const QString beside = appDir.left(appDir.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/settings/");
    if (QFileInfo(beside).isDir())
        return beside;
    return appDir + QStringLiteral("/settings/");
}

} // namespace nevko::platform
