// The script's own settings: gathered from the globals, put back, and the ones a new script
// starts with.
#include "files/script_settings.h"

#include <iterator>

#include "files/settings_file.h"
#include "model/format_codes.h"
#include "model/ignored_words.h"

namespace qm {

// What the Format menu sets for the script: its element formats, the options that shape how it
// is written, shown and paginated, its page layout, and the revision round its marks belong to. The clock and where a jump puts the
// element are the writer's way of working, not the script's, and so are the colours.
static constexpr std::string_view OptionNames[] = {
    "formats.action",
    "formats.scene_heading",
    "formats.shot",
    "formats.character_name",
    "formats.dialogue",
    "formats.dialogue_follow",
    "formats.parenthetical",
    "formats.transition",
    "editing.smart_flow",
    "editing.dialogue_after_dialogue",
    "editing.name_completion",
    "editing.keep_name_case",
    "editing.auto_paginate",
    "editing.paginate_at_once",
    "editing.plain_parens_in_dialogue",
    "editing.keep_single_empty_action",
    "script.continued_after_name",
    "display.contd_same_extension",
    "display.scene_numbers_left",
    "display.scene_numbers_right",
    "display.transitions_flush_right",
    "display.centred_names",
    "display.more_in_capitals",
    "display.parenthesized_action",
    "display.parenthesized_scene_info",
    "display.parenthesized_act_info",
    "display.hanging_paren_action",
    "display.hanging_paren_parenthetical",
    "display.empty_scene_info_spaced",
    "display.act_number_style",
    "display.scene_info_number_style",
    "pagination.lines_per_page",
    "pagination.shorten_pages",
    "pagination.transition_may_start_page",
    "pagination.split_two_line_speeches",
    "pagination.action_split_mode",
    "pagination.speech_split_mode",
    "printing.a4_paper",
    "printing.revision_text",
    "texts.contd_text",
    "texts.more_text",
    "texts.name_extensions",
    "texts.standing_names",
    "recognition.scene_openers",
    "recognition.times_of_day",
};

std::span<const std::string_view> ScriptOptionNames() { return OptionNames; }

// The script's options of `from` into `to`; every other setting of `to` stays.
static void CopyScriptOptions(const Settings& from, Settings& to)
{
    Settings source = from;
    for (std::string_view name : OptionNames)
        StoreSettingText(name, SettingValueText(name, source), to);
}

std::vector<std::string> UnknownScriptSettings, UnknownScriptOptions;

static ScriptSettings NewSettings;

ScriptSettings CurrentScriptSettings()
{
    const Settings& g = gSettings;
    ScriptSettings s;
    s.Page = gTitlePage;
    s.RevisionMarking = g.RevisionMarking;
    s.ScenesLocked = g.ScenesLocked;
    s.ScenesLockedTwice = g.ScenesLockedTwice;
    s.PagesLocked = g.PagesLocked;
    s.PagesLockedTwice = g.PagesLockedTwice;
    s.ActNumberBase = ActNumberBase;
    s.SceneNumberBase = SceneNumberBase;
    s.PageNumberBase = PageNumberBase;
    s.ExcludedLetters = ExcludedLetters;
    s.Ignored = IgnoredWords();
    s.Options = g;
    s.UnknownSettings = UnknownScriptSettings;
    s.UnknownOptions = UnknownScriptOptions;
    return s;
}

void ApplyScriptSettings(const ScriptSettings& s)
{
    gTitlePage = s.Page;
    gSettings.RevisionMarking = s.RevisionMarking;
    gSettings.ScenesLocked = s.ScenesLocked;
    gSettings.ScenesLockedTwice = s.ScenesLockedTwice;
    gSettings.PagesLocked = s.PagesLocked;
    gSettings.PagesLockedTwice = s.PagesLockedTwice;
    ActNumberBase = s.ActNumberBase;
    SceneNumberBase = s.SceneNumberBase;
    PageNumberBase = s.PageNumberBase;
    ExcludedLetters = s.ExcludedLetters;
    SetIgnoredWords(s.Ignored);
    CopyScriptOptions(s.Options, gSettings);
    UnknownScriptSettings = s.UnknownSettings;
    UnknownScriptOptions = s.UnknownOptions;
}

const ScriptSettings& NewScriptSettings() { return NewSettings; }

void KeepScriptSettingsAsDefaults()
{
    NewSettings = CurrentScriptSettings();
    NewSettings.Page = TitlePage();
    NewSettings.Ignored.clear();
    NewSettings.UnknownSettings.clear();
    NewSettings.UnknownOptions.clear();
}

void KeepScriptOptionsAsDefaults() { CopyScriptOptions(gSettings, NewSettings.Options); }

void UseDefaultScriptSettings() { ApplyScriptSettings(NewSettings); }

Settings WritersSettingsInForce()
{
    Settings s = gSettings;
    s.RevisionMarking = NewSettings.RevisionMarking;
    s.ScenesLocked = NewSettings.ScenesLocked;
    s.ScenesLockedTwice = NewSettings.ScenesLockedTwice;
    s.PagesLocked = NewSettings.PagesLocked;
    s.PagesLockedTwice = NewSettings.PagesLockedTwice;
    return s;
}

void ResetScriptSettingsState()
{
    UnknownScriptSettings.clear();
    UnknownScriptOptions.clear();
    KeepScriptSettingsAsDefaults();
}

} // namespace qm
