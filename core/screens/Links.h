// The addresses the menus open: the store page, the legal page and the mail form.
#pragma once

#include <string>
#include <string_view>

struct Links {
    static constexpr const char* kStorePage = "https://quorvel.example/app";
    static constexpr const char* kLegalPage = "https://quorvel.example/legal";
    static constexpr const char* kMailSubject = "Contacting Tavolin";
    static constexpr const char* kMailBody = "Dear Tavolin team...";

    // Form encoding (UTF-8, a space as "+"), then every "+" as "%20".
    static std::string MyEscapeURL(std::string_view url);
    // The configured address when it is a plain one (one "@", no "?", "&", "#", space or
    // control character), else the built-in one, with a log line.
    static std::string MailAddress(std::string_view configured);
    // "mailto:" + the address, percent-encoded, + "?subject=" + subject + "&body=" + body.
    static std::string MailForm(std::string_view configured);
};
