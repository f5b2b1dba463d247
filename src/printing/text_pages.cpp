// Writing printed pages as plain text.
#include "printing/text_pages.h"

#include <cstdio>

#include "platform/cp437.h"
#include "platform/file_store.h"
#include "printing/printer_channel.h"

namespace qm {

// Gathers all pages in one string, already encoded for the target, and delivers it only in Finish:
// through the printer channel, to standard output or to a file. TextOfPage gives the plain lines
// that AddPage appends.
std::string TextOfPage(const PrintedPage& page)
{
    std::string text;
    for (const PrintedLine& line : page.Lines) {
        // A line of blanks alone gives npos and adds just its newline, so the lines below keep
        // their place.
        size_t end = line.Text.find_last_not_of(' ');
        if (end != std::string::npos)
            text.append(line.Text, 0, end + 1);
        text += '\n';
    }
    return text;
}

// A page's text in UTF-8: every byte of a line as the glyph the screen shows for it.
static std::string Utf8Of(const std::string& cp437)
{
    std::string out;
    out.reserve(cp437.size());
    for (unsigned char c : cp437) {
        // Other control bytes have glyphs of their own in code page 437 and go through the table.
        if (c == '\n' || (c >= 0x20 && c < 0x80))
            out += static_cast<char>(c);
        else
            AppendUtf8(out, Cp437ToUnicode[c]);
    }
    return out;
}

void TextPages::AddPage(const PrintedPage& page)
{
    // Three pages get two form feeds; none follows the last.
    if (pages++ > 0)
        text += '\f';
    text += target == Target::File ? Utf8Of(TextOfPage(page)) : TextOfPage(page);
}

bool TextPages::Finish()
{
    if (target == Target::PrinterPort) {
        // A cancel left from an earlier run would make the channel discard this one.
        PrintCancelled = false;
        for (char c : text)
            if (c == '\n')
                PrinterWrite("\r\n");
            else
                PrinterWrite(std::string_view(&c, 1));
        // Ends the last page, which AddPage leaves open; the flush then sends what is still in the
        // partly filled buffer.
        PrinterWrite("\f");
        SendPrinterBuffer();
        // SendPrinterBuffer returns 0 even after a cancel, so the flag is the only sign of one.
        if (PrintCancelled)
            Failure = "Printing was cancelled; the rest of the pages were not sent.";
        return !PrintCancelled;
    }
    const std::string& utf8 = text;
    if (path == "-") {
        if (std::fwrite(utf8.data(), 1, utf8.size(), stdout) != utf8.size() || std::fflush(stdout) != 0) {
            Failure = "The pages could not be written to the standard output.";
            return false;
        }
        return true;
    }
    if (int error = WriteFileAtomically(path.c_str(), utf8, false)) {
        Failure = "The pages could not be written to " + path + ". Reason: " + ErrorText(error) + ".";
        return false;
    }
    return true;
}

} // namespace qm
