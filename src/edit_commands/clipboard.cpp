// Copying a block into the clipboard and pasting it back into the writer's script.
#include "edit_commands/clipboard.h"

#include <algorithm>

#include "console/screen_services.h"
#include "edit_commands/marked_block.h"
#include "edit_commands/script_splice.h"
#include "model/editor_state.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "platform/host.h"

namespace qm {

Clipping Clipboard;

namespace {

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The writer's script and where the cursor stands in it. The cursor's own element keeps the
// blanks typed at its end, which the file would not: a paste after them follows them.
std::vector<ScriptRecord> ScriptWithCursor(ScriptCursor& cursor, WritersRecordsTrace& trace)
{
    std::vector<ScriptRecord> records;
    CollectWritersRecords(FirstElement, nullptr, records, &trace);
    if (DropsTrailingBreak(records))
        records.pop_back();
    cursor.Record = trace.CursorRecord < records.size() ? trace.CursorRecord : uint32_t(records.size() - 1);
    cursor.Pos = trace.CursorOffset + CursorPos;
    ScriptRecord& here = records[cursor.Record];
    if (trace.CursorOffset == 0 && !IsPageBreak(here.Format.Type) && here.Text.size() <= LengthOfText(EditLine) &&
        std::string(EditLine).compare(0, here.Text.size(), here.Text) == 0)
        here.Text = EditLine;
    if (cursor.Pos > records[cursor.Record].Text.size())
        cursor.Pos = uint32_t(records[cursor.Record].Text.size());
    return records;
}

// The record that element e begins or belongs to, from the trace of the whole script.
uint32_t RecordOf(const Element* e, const WritersRecordsTrace& trace)
{
    uint32_t record = 0;
    size_t i = 0;
    for (const Element* x = FirstElement; x && i < trace.Starts.size(); x = x->Next, ++i) {
        if (trace.Starts[i])
            ++record;
        if (x == e)
            break;
    }
    return record > 0 ? record - 1 : 0;
}

void OfferPlainText(const std::string& text)
{
    if (CurrentHost)
        CurrentHost->OfferToClipboard(text);
}

// A record whose text passes the length limit becomes several of its kind, each broken after
// the last blank that keeps it within the limit (or at the limit in a text without one).
void AppendWithinLimit(std::vector<ScriptRecord>& out, ScriptRecord r)
{
    while (r.Text.size() > MaxElementText) {
        size_t cut = r.Text.rfind(' ', MaxElementText);
        if (cut == std::string::npos || cut == 0)
            cut = MaxElementText;
        ScriptRecord head = r;
        head.Text = r.Text.substr(0, cut);
        size_t rest = cut;
        while (rest < r.Text.size() && r.Text[rest] == ' ')
            ++rest;
        r.Text.erase(0, rest);
        out.push_back(std::move(head));
    }
    if (r.Text.empty())
        r.Text = " ";
    out.push_back(std::move(r));
}

} // namespace

bool CopyBlock()
{
    if (!BlockActive) {
        ErrorBeep();
        return false;
    }
    BlockSpan span = CurrentBlockSpan();
    Clipping clip;
    WritersRecordsTrace trace;
    CollectWritersRecords(span.First, span.Last->Next, clip.Records, &trace);
    if (clip.Records.empty()) {
        ErrorBeep();
        return false;
    }
    // Where the block's last element begins in the last record: the cursor's element says so
    // itself; another element is the end of its record.
    ScriptRecord& last = clip.Records.back();
    size_t lastLength = LengthOfText(BlockElementText(span.Last));
    size_t lastOffset = span.Last == CurrentElement ? trace.CursorOffset
                        : last.Text.size() >= lastLength ? last.Text.size() - lastLength : 0;
    size_t lastEnd = std::min(last.Text.size(), lastOffset + span.LastPos);
    clip.LastIsPart = lastEnd < last.Text.size();
    last.Text.erase(lastEnd);
    ScriptRecord& first = clip.Records.front();
    size_t firstStart = std::min<size_t>(first.Text.size(), span.FirstPos);
    clip.FirstIsPart = firstStart > 0;
    first.Text.erase(0, firstStart);
    if (clip.Records.size() == 1)
        clip.LastIsPart = clip.FirstIsPart = clip.FirstIsPart || clip.LastIsPart;
    if (IsBlank(clip.Records.back().Text) && clip.Records.size() > 1) {
        clip.Records.pop_back();
        clip.LastIsPart = false;
    }
    if (IsBlank(clip.Records.front().Text) && clip.Records.size() > 1) {
        clip.Records.erase(clip.Records.begin());
        clip.FirstIsPart = false;
    }
    Clipboard = std::move(clip);
    OfferPlainText(BlockAsText());
    return true;
}

bool CutBlock()
{
    if (!BlockActive) {
        ErrorBeep();
        return false;
    }
    BlockSpan span = CurrentBlockSpan();
    if (!CopyBlock())
        return false;
    ScriptCursor at;
    WritersRecordsTrace trace;
    std::vector<ScriptRecord> script = ScriptWithCursor(at, trace);
    uint32_t first = RecordOf(span.First, trace);
    uint32_t last = std::max(first, RecordOf(span.Last, trace));
    const ScriptRecord& a = script[first];
    const ScriptRecord& b = script[last];
    // Where the block's ends stand in their records: the cursor's element says so itself, the
    // first element begins its record and the last ends its own.
    size_t lastLength = LengthOfText(BlockElementText(span.Last));
    size_t firstOffset = span.First == CurrentElement ? trace.CursorOffset : 0;
    size_t lastOffset = span.Last == CurrentElement ? trace.CursorOffset
                        : b.Text.size() - std::min(b.Text.size(), lastLength);
    std::string head = a.Text.substr(0, std::min(a.Text.size(), firstOffset + span.FirstPos));
    std::string tail = b.Text.substr(std::min(b.Text.size(), lastOffset + span.LastPos));
    // What the block leaves of its first and last paragraphs is one paragraph again when they
    // are one or of one type (as joining them would make them), and two otherwise.
    std::vector<ScriptRecord> left;
    auto keep = [&](const ScriptRecord& model, std::string text) {
        ScriptRecord r = model;
        r.Text = text.empty() ? " " : std::move(text);
        left.push_back(std::move(r));
    };
    if (first == last || (!IsBlank(head) && !IsBlank(tail) && a.Format.Type == b.Format.Type)) {
        keep(a, head + tail);
    } else {
        if (!IsBlank(head))
            keep(a, head);
        if (!IsBlank(tail))
            keep(b, tail);
    }
    // The last paragraph of a script is emptied rather than taken away.
    if (left.empty() && script.size() == last - first + 1u)
        keep(a, "");
    uint32_t remaining = uint32_t(script.size() - (last - first + 1) + left.size());
    ScriptCursor after = {first, uint32_t(IsBlank(head) ? 0 : head.size())};
    if (after.Record >= remaining)
        after = {remaining - 1, 0};
    return ReplaceScriptRun(first, last - first + 1, left, after);
}

void CutCurrentElement()
{
    BlockActive = false;
    ScriptCursor at;
    WritersRecordsTrace trace;
    std::vector<ScriptRecord> script = ScriptWithCursor(at, trace);
    Clipboard = {{script[at.Record]}, false, false};
    OfferPlainText(std::string(EditLine) + "\n");
    // The last element of a script is emptied rather than taken away.
    std::vector<ScriptRecord> left;
    if (script.size() == 1)
        left.push_back({script[0].Format, script[0].NameSuffix, false, " ", nullptr});
    uint32_t next = at.Record < script.size() - 1 || script.size() == 1 ? at.Record : at.Record - 1;
    ReplaceScriptRun(at.Record, 1, left, {next, 0});
}

bool PasteClipboard()
{
    if (Clipboard.Records.empty()) {
        ErrorBeep();
        return false;
    }
    BlockActive = false;
    ScriptCursor at;
    WritersRecordsTrace trace;
    std::vector<ScriptRecord> script = ScriptWithCursor(at, trace);
    const ScriptRecord& here = script[at.Record];
    std::string head = here.Text.substr(0, at.Pos);
    std::string tail = here.Text.substr(at.Pos);
    if (IsBlank(head))
        head.clear();
    if (IsBlank(tail))
        tail.clear();
    const std::vector<ScriptRecord>& clip = Clipboard.Records;

    std::vector<ScriptRecord> out;
    ScriptCursor after;
    // Adds r (split where it is too long); the cursor goes `back` characters before its end.
    auto add = [&](const ScriptRecord& model, std::string text, size_t back) {
        ScriptRecord r = model;
        r.Text = std::move(text);
        AppendWithinLimit(out, std::move(r));
        size_t length = out.back().Text.size();
        after = {at.Record + uint32_t(out.size() - 1), uint32_t(length - std::min(back, length))};
    };
    bool joinFirst = Clipboard.FirstIsPart && clip.front().Format.Type == here.Format.Type;
    bool joinLast = Clipboard.LastIsPart && clip.back().Format.Type == here.Format.Type;
    if (clip.size() == 1 && joinFirst) {
        add(here, head + clip.front().Text + tail, tail.size());
    } else {
        size_t from = 0;
        if (joinFirst) {
            add(here, head + clip.front().Text, 0);
            from = 1;
        } else if (!head.empty()) {
            add(here, head, 0);
        }
        bool tailJoined = false;
        for (size_t i = from; i < clip.size(); ++i) {
            tailJoined = i + 1 == clip.size() && joinLast;
            add(clip[i], clip[i].Text + (tailJoined ? tail : ""), tailJoined ? tail.size() : 0);
        }
        if (!tailJoined && !tail.empty()) {
            ScriptCursor end = after;
            add(here, tail, tail.size());
            after = end;
        }
    }
    if (out.empty())
        out.push_back(here);
    return ReplaceScriptRun(at.Record, 1, out, after);
}

void ResetClipboard() { Clipboard = {}; }

} // namespace qm
