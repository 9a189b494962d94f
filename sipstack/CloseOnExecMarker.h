#pragma once

#include <sys/types.h>
#include <vector>

namespace qv {

// liblinphone and the libraries below it (belle-sip, oRTP, mediastreamer, SQLite through
// bctoolbox, libpulse) open their files and sockets without close-on-exec: every program that the
// client starts (the headset helper, Ghostscript, an update script) would inherit the stack's
// databases, the registrar's TLS connection and the calls' media sockets, and keep them open after
// the stack closed them. The stack's thread marks them close-on-exec as soon as the library
// returns: after the core is made and started and after each turn of the library (an iteration or
// a command).
//
// A descriptor counts as the stack's when it was not open when the stack began: the inheritable
// ones open then (those the client inherited from its parent, say) are left as they are, and so
// are standard input, output and error. The client's own code opens its descriptors close-on-exec,
// so marking one of them again changes nothing. One close_range() per gap between the descriptors
// left alone does it (a few microseconds); without it (Linux before 5.11) each descriptor is looked
// at in /proc.
class CloseOnExecMarker
{
public:
    // Takes the inheritable descriptors open now as the process's own, to be left alone.
    void begin();
    // Marks close-on-exec every descriptor that is not left alone. Nothing before begin().
    void markNew();
    // Forgets the descriptors of begin(): markNew() does nothing until the next begin().
    void end();

    // Whether the descriptor is closed in a program that the process starts.
    static bool isCloseOnExec(int descriptor);

private:
    struct Known
    {
        int descriptor = -1;
        dev_t device = 0;
        ino_t inode = 0;
    };
    // The known descriptors that still are what they were (a number may have been closed and
    // taken again since), in ascending order.
    void dropReused();
    bool markRanges() const;
    void markEach() const;

    std::vector<Known> m_known;
    bool m_active = false;
};

} // namespace qv
