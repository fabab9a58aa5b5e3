/*
 * Builds the command-line help of the simulator as one fixed text: synopsis, options, script
 * commands, target forms, report fields and exit codes. It takes no input and keeps no state, so
 * it can be called at any time and gives the same text on each call. The defaults and limits in
 * it, such as 60 frames per second or 0.3 seconds for a drag, are plain characters and not read
 * from constants, so a change to an option, a script command, a target form or a report field has
 * to be repeated here by hand.
 */
#include "sim/options.h"

namespace sim {

// The text is a raw string literal, so quotes and backslashes stand unescaped, and line breaks and
// indentation are printed exactly as typed; indenting the block to match the code would shift the
// help. The first closing parenthesis directly followed by a double quote ends the literal, so
// that pair must not occur in the text: ("language") is fine because its quote comes before the
// parenthesis. Text starts right after the opening parenthesis, which avoids a blank first line,
// and the last line break is part of the result, so a caller need not add one. Note that px:0,0
// means the top left corner, while ResolveTarget gives points counted from the bottom left, so y
// runs the other way.
std::string UsageText() {
    return R"(spindrel-sim: the game headless, scripted or played by a bot

Usage:
  spindrel-sim [--variant conveyor|piggy] [--remote FILE.json] [--save FILE.sqlite3] [--seed N]
               [--import FILE.json] [--export FILE.json]
               [--prefs FILE.json] [--locale zh|en] [--fps N] [--seconds S] [--script FILE] [--bot]
               [--fast]
               [--ads finished|skipped|failed|unavailable] [--ad-load SECONDS]
               [--review granted|failed]
               [--clock ISO-8601] [--tz ZONE] [--events FILE.jsonl]
               [--report FILE.json] [--csv FILE.csv] [--plot FILE.svg] [--quiet]
  spindrel-sim --demo      a short scripted run told in plain lines
  spindrel-sim --help | --version

Options:
  --variant   sets the remote flag "isPiggyScene" (piggy: set, conveyor: clear)
  --remote    JSON object of remote values; a key it lacks keeps its default
  --save      SQLite save, created if missing; without it a fresh save in memory
  --import    a save export (see --export) that replaces the save before the start, in one
              transaction, keeping the replaced save as SAVE.backup-import; a file from
              another game, cut short, edited, of a newer format or with a value of the
              wrong type is refused (exit 2) and changes nothing
  --export    the save at the end of the run as one JSON document: format version, game,
              time of export, every saved key with its type, and a SHA-256 checksum
  --prefs     JSON object written into the save before the start: integers as integer keys,
              other numbers as float keys, texts as text keys
  --locale    saves the language the window would show the texts in ("language"); the
              report keeps the game's own texts
  --seed      seeds every random draw (default 1)
  --fps       fixed frame rate (default 60)
  --seconds   length of the run; default one second after the last script line, 600 with --bot
  --script    script file (below)
  --bot       a player that buys, places, merges and claims by itself
  --fast      no coins leave the pipes and clickers (coins pay nothing, so money, saves and
              events stay those of a full run); for long runs
  --ads       simulated advert result (default finished); --ad-load its load time (default 1)
  --review    how the store answers the game's review request (default granted)
  --clock     wall clock at the start (default 2025-01-01T12:00:00) in --tz (default UTC);
              it advances with the frames
  --events    every analytics and attribution call as one JSON line
  --report    the final report (JSON) to a file instead of standard output
  --csv       money, income per second, best gear level, milestone level per game second
  --plot      the same as an SVG line chart
  --quiet     no progress bar and no info lines of the game's log

Script: one command a line, '#' starts a comment, times never fall:
  at SECONDS tap TARGET            press, release on the next frame
  at SECONDS press TARGET | move TARGET | release
  at SECONDS drag FROM TO [SECONDS]  press, move over the time (default 0.3), release;
                                   the held gear ends over TO
  at SECONDS pause | resume        the app in the background: no frames, the clocks go on
  at SECONDS quit | restart        restart opens the game again on the same save
  at SECONDS clock +2h10m | -45s   moves the wall clock (units d h m s)
  at SECONDS ads POLICY            the advert result from now on
  at SECONDS remote KEY VALUE      a remote value: number, true/false, "text", read when a
                                   game scene next starts; another type than the key's counts
                                   where plain (1000 for a text, 1/0 for a flag), else it is
                                   ignored with a warning
  at SECONDS type TEXT             types UTF-8 text into the input field being edited;
                                   "quotes" keep blanks and '#'
Seconds count from the first frame of the game scene; a restart's splash counts.

Targets: ui:NAME (UIManager field, or the active button with component class NAME),
  slot:N (in-game slot N, from 0), place:N (waiting slot N of the board being played),
  obj:PATH (scene object; quote paths with blanks: obj:"Canvas/Buy Button"),
  px:X,Y (pixels of the 540 x 960 screen from the top left)

Report fields: time (run seconds from the game scene), gameTime, frames, scene, money,
  wealth, currentLevel, tessalyLevel, gearLevel, incomeLevel, gearSpeedLevel,
  offlineEarningLevel, slots, places, placesLv2, lines (board, line, unlocked, full,
  multiplier), isInMenu, open, coins (live and made per pool; launched, collected, timedOut,
  banked), piggies (fill and capacity per bank), labels, leaderboard (rank, and rows once
  filled: name, money, isPlayer), settings (audio, vibration), prefs, review (requests and
  launches of review flows; "currentTime" in prefs is the play time)

Exit codes: 0 done, 2 bad arguments or script, 1 a failure while running
)";
}

}  // namespace sim
