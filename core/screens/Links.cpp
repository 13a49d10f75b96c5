/*
 * Builds the text of links, above all the mail form, so that a configured address or free text
 * can't break the link's structure. MailForm takes a checked address from MailAddress, encodes it
 * byte by byte, then adds a subject and body that went through MyEscapeURL.
 */
#include "core/screens/Links.h"

#include <cctype>

#include "core/play/VokConfig.h"
#include "platform/engine/Log.h"

namespace {

void Percent(std::string& out, unsigned char c) {
    static const char* hex = "0123456789ABCDEF";
    out += '%';
    // High half first, then low: "/" is 0x2F and gives %2F.
    out += hex[c >> 4];
    out += hex[c & 15];
}

}  // namespace

std::string Links::MyEscapeURL(std::string_view url) {
    std::string form;
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*')
            form += static_cast<char>(c);
        else if (c == ' ')
            form += '+';
        else
            Percent(form, c);
    }
    std::string out;
    for (char c : form) {
        // A literal plus became %2B in the first pass, so a "+" found here stands for a space.
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

std::string Links::MailAddress(std::string_view configured) {
    int ats = 0;
    bool plain = !configured.empty();
    for (unsigned char c : configured) {
        if (c == '@') ++ats;
        if (c == '?' || c == '&' || c == '#' || c == ' ' || c < 0x20 || c == 0x7f) plain = false;
    }
    // With exactly one "@", checking both ends ensures text on either side of it.
    if (plain && ats == 1 && configured.front() != '@' && configured.back() != '@')
        return std::string(configured);
    eng::Log::Warning("[VESK] The configured mail address \"" + std::string(configured) +
                      "\" is not a plain address; " + VokConfig::kDefaultEmailAddress + " is used");
    return VokConfig::kDefaultEmailAddress;
}

std::string Links::MailForm(std::string_view configured) {
    std::string address;
    for (unsigned char c : MailAddress(configured)) {
        // "@" stays readable here, while MyEscapeURL would turn it into %40.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '@')
            address += static_cast<char>(c);
        else
            Percent(address, c);
    }
    return "mailto:" + address + "?subject=" + MyEscapeURL(kMailSubject) + "&body=" + MyEscapeURL(kMailBody);
}
