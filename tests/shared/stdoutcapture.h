// Catching what the program prints on standard output (printf and streams alike) during a
// test. Header only.
#pragma once

#include <QString>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace testshared {

// Redirects file descriptor `fd` (1, standard output, unless told; 2 for standard error)
// into a temporary file until text() is called (or the object dies), so that everything
// printed with printf, from any thread and from C libraries, is caught.
class StdoutCapture
{
public:
    explicit StdoutCapture(int fd = 1) : m_fd(fd)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = dup(fd);
        if (m_file && m_saved >= 0)
            dup2(fileno(m_file), fd);
    }
    ~StdoutCapture() { restore(); }

    QString text()
    {
        restore();
        if (!m_file)
            return QString();
        std::rewind(m_file);
        std::string all;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            all.append(buffer, n);
        std::fclose(m_file);
        m_file = nullptr;
        return QString::fromStdString(all);
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(m_saved, m_fd);
        close(m_saved);
        m_saved = -1;
    }
    int m_fd;
    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

}  // namespace testshared
