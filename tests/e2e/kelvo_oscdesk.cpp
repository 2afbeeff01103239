// SPDX-License-Identifier: GPL-3.0-or-later
// A desk for the end-to-end tests, made with liblo as a real one would be:
// each line of its standard input ("ADDRESS [TYPES ARG...]", as oscsend
// takes them) goes to the program at 127.0.0.1:PORT from the desk's own
// port, and every message that comes back is printed, one a line, as
// oscdump prints it. It ends at the end of its input, or after four minutes.
#include <lo/lo.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sstream>

namespace {
int fPrint(const char *path, const char *types, lo_arg **argv, int argc, lo_message, void *)
{
    std::printf("%s %s", path, types);
    for (int k = 0; k < argc; ++k) {
        // Arguments on 4-byte bounds: read as bytes, not through lo_arg.
        const char *p = reinterpret_cast<const char *>(argv[k]);
        int iValue = 0;
        switch (types[k]) {
        case LO_INT32:
            std::memcpy(&iValue, p, sizeof iValue);
            std::printf(" %d", iValue);
            break;
        case LO_STRING: std::printf(" \"%s\"", p); break;
        default: std::printf(" ?"); break;
        }
    }
    std::printf("\n");
    std::fflush(stdout);
    return 0;
}

// "ADDRESS TYPES ARG..." into a message; false when the line is not of that form.
bool fMessage(const std::string &sLine, std::string *pPath, lo_message m)
{
    std::istringstream in(sLine);
    std::string sTypes;
    if (!(in >> *pPath))
        return false;
    in >> sTypes;
    for (char t : sTypes) {
        std::string sArg;
        if (!(in >> sArg))
            return false;
        switch (t) {
        case 'i': lo_message_add_int32(m, std::atoi(sArg.c_str())); break;
        case 'h': lo_message_add_int64(m, std::atoll(sArg.c_str())); break;
        case 'f': lo_message_add_float(m, std::strtof(sArg.c_str(), nullptr)); break;
        case 'd': lo_message_add_double(m, std::strtod(sArg.c_str(), nullptr)); break;
        case 's': lo_message_add_string(m, sArg.c_str()); break;
        default: return false;
        }
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvo_oscdesk PORT < commands\n");
        return 2;
    }
    lo_server s = lo_server_new_with_proto(nullptr, LO_UDP, nullptr);
    lo_address to = lo_address_new("127.0.0.1", argv[1]);
    if (!s || !to)
        return 1;
    lo_server_add_method(s, nullptr, nullptr, fPrint, nullptr);
    // Unbuffered: lines that come together must not wait in stdio's buffer
    // while poll() sees an empty pipe.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    const std::time_t tEnd = std::time(nullptr) + 240;
    pollfd fds[2] = {{0, POLLIN, 0}, {lo_server_get_socket_fd(s), POLLIN, 0}};
    char sLine[4096];
    while (std::time(nullptr) < tEnd) {
        if (poll(fds, 2, 200) <= 0)
            continue;
        if (fds[1].revents & POLLIN)
            lo_server_recv_noblock(s, 0);
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            if (!std::fgets(sLine, sizeof sLine, stdin))
                break;
            std::string sText(sLine);
            while (!sText.empty() && (sText.back() == '\n' || sText.back() == '\r'))
                sText.pop_back();
            lo_message m = lo_message_new();
            std::string sPath;
            if (fMessage(sText, &sPath, m))
                lo_send_message_from(to, s, sPath.c_str(), m);
            else
                std::fprintf(stderr, "kelvo_oscdesk: not a message: %s\n", sText.c_str());
            lo_message_free(m);
        }
    }
    lo_address_free(to);
    lo_server_free(s);
    return 0;
}
