#pragma once

// The tests' handle on the stand-in of the vendor's headset library (JabraStandInLibrary.cpp,
// built beside the tests; QV_JABRA_LIBRARY names its file): loaded as the client loads it, and
// steered through its jabra_standin_* functions.
#include <QLibrary>
#include <QStringList>

#include <cstddef>

class JabraStandIn
{
public:
    // The file of the stand-in that QV_JABRA_LIBRARY names.
    static QString fileName() { return qEnvironmentVariable("QV_JABRA_LIBRARY"); }

    JabraStandIn()
        : m_library(fileName())
    {
        if (!m_library.load())
            qWarning() << "stand-in library not loaded:" << m_library.errorString();
        m_reset = resolve<void (*)(bool)>("jabra_standin_reset");
        m_setPresent = resolve<void (*)(unsigned short, const char*, bool)>("jabra_standin_set_present");
        m_setMuteSupported = resolve<void (*)(unsigned short, bool)>("jabra_standin_set_mute_supported");
        m_attach = resolve<void (*)(unsigned short, const char*, bool)>("jabra_standin_attach");
        m_remove = resolve<void (*)(unsigned short)>("jabra_standin_remove");
        m_button = resolve<void (*)(unsigned short, unsigned int, bool)>("jabra_standin_button");
        m_firstScanDone = resolve<void (*)()>("jabra_standin_first_scan_done");
        m_takeCalls = resolve<size_t (*)(char*, size_t)>("jabra_standin_take_calls");
    }

    bool isLoaded() const { return m_takeCalls != nullptr; }

    // Forgets the calls and the devices; whether the next initialisations succeed.
    void reset(bool initializes = true) { m_reset(initializes); }
    // Devices the library reports from its own thread once initialised.
    void setPresent(unsigned short id, const char* name, bool dongle = false)
    {
        m_setPresent(id, name, dongle);
    }
    void setMuteSupported(unsigned short id, bool supported) { m_setMuteSupported(id, supported); }
    // Each reported from a thread of the library's; returns once the callback has returned.
    void attach(unsigned short id, const char* name, bool dongle = false) { m_attach(id, name, dongle); }
    void remove(unsigned short id) { m_remove(id); }
    void button(unsigned short id, unsigned int button, bool value) { m_button(id, button, value); }
    void firstScanDone() { m_firstScanDone(); }

    // The calls the client made since the last look ("ringer 3 on"), in order.
    QStringList takeCalls()
    {
        QByteArray text(65536, '\0');
        const size_t length = m_takeCalls(text.data(), size_t(text.size()));
        text.truncate(int(std::min(length, size_t(text.size() - 1))));
        return QString::fromLatin1(text).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    template<typename Function>
    Function resolve(const char* name)
    {
        return reinterpret_cast<Function>(m_library.resolve(name));
    }

    QLibrary m_library;
    void (*m_reset)(bool) = nullptr;
    void (*m_setPresent)(unsigned short, const char*, bool) = nullptr;
    void (*m_setMuteSupported)(unsigned short, bool) = nullptr;
    void (*m_attach)(unsigned short, const char*, bool) = nullptr;
    void (*m_remove)(unsigned short) = nullptr;
    void (*m_button)(unsigned short, unsigned int, bool) = nullptr;
    void (*m_firstScanDone)() = nullptr;
    size_t (*m_takeCalls)(char*, size_t) = nullptr;
};
