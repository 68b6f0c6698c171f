/*
 * Reads sprite files into definitions, expanding macros on the way. It works in two passes:
 * takeMacros first collects the macros of all files, then read runs the remaining statements in
 * file order, so a macro may be called before or in another file than its definition. Running a
 * statement changes the current setting, calls a macro, which runs its lines in turn, or appends a
 * definition that copies the setting. Mistakes are added to the caller's error list with file and
 * line, and reading goes on with the next statement.
 */
#include "engine/sprites/sprite_script.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <span>

#include "engine/sprites/sprite_palette.h"

namespace gorvanth::engine {
namespace {

using Words = std::vector<std::string>;

// Statements of a file run at depth 0 and a macro's lines one deeper, so a call from depth 16 is
// refused. This ends endless recursion with an error.
constexpr int kDeepestMacro = 16;

struct Statement {
    int line;
    Words words;
};

// Both kinds of bracket count alike, so only the depth is checked and not whether the kinds match.
int nesting(char symbol) {
    if (symbol == '[' || symbol == '(') {
        return 1;
    }
    return symbol == ']' || symbol == ')' ? -1 : 0;
}

/// A statement is a line, and goes on over further lines while a bracket is open or they are indented.
std::vector<Statement> splitStatements(const SpriteFile& file, std::vector<std::string>& errors) {
    std::vector<Statement> statements;
    std::string pending;
    int firstLine = 0;
    int depth = 0;
    const auto finish = [&] {
        if (depth != 0) {
            errors.push_back(spriteErrorText(file, firstLine, "brackets do not match"));
        } else if (Words words = splitSpriteWords(pending); !words.empty()) {
            statements.push_back({firstLine, std::move(words)});
        }
        pending.clear();
        depth = 0;
    };
    std::string_view rest = file.text;
    for (int number = 1; !rest.empty(); ++number) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        // Comments go before brackets are counted, so a bracket inside one does not matter.
        line = line.substr(0, line.find("//"));
        // These lines start a statement even while a bracket is open, so a forgotten bracket
        // spoils one statement and not the rest of the file. They also let the indented
        // definitions in a macro body stand as statements of their own.
        const bool surelyNew = line.starts_with('@') || line.find(" = ") != std::string_view::npos;
        if (surelyNew || (depth <= 0 && !line.starts_with(' '))) {
            finish();
            firstLine = number;
        }
        for (const char symbol : line) {
            depth += nesting(symbol);
        }
        // The blank keeps the last word of this line apart from the first of the next.
        pending.append(line).push_back(' ');
    }
    finish();
    return statements;
}

// Replaces `$1` by the first argument and so on: `a$2b` with x and y gives `ayb`. Inserted text
// goes straight to the result and is not searched for further signs.
std::string substitute(std::string_view word, std::span<const std::string> arguments) {
    std::string result;
    for (auto sign = word.find('$'); sign != std::string_view::npos; sign = word.find('$')) {
        // A `$` at the end of the word counts as a missing argument. `$0` does too, since -1 turns
        // into a huge index.
        const auto index = sign + 1 < word.size() ? static_cast<std::size_t>(word[sign + 1] - '1') : arguments.size();
        if (index >= arguments.size()) {
            throw SpriteSourceError("the macro needs more arguments");
        }
        result.append(word.substr(0, sign)).append(arguments[index]);
        word.remove_prefix(sign + 2);
    }
    return result.append(word);
}

class ScriptReader {
public:
    explicit ScriptReader(std::vector<std::string>& errors) : errors_(errors) {}

    /// Remembers the file's macros, which every file may call, and returns its other statements.
    std::vector<Statement> takeMacros(const SpriteFile& file) {
        std::vector<Statement> others;
        std::vector<Words>* body = nullptr;
        int bodyLine = 0;
        for (Statement& statement : splitStatements(file, errors_)) {
            if (statement.words[0] == "@macro" && statement.words.size() == 2) {
                // The key includes the `@`, the form in which calls are written. After a duplicate
                // the body is still read up to `@end`, so its lines do not run as ordinary
                // statements. The pointer to the body stays valid because a map does not move its
                // entries when others are added.
                const auto [macro, isNew] = macros_.try_emplace("@" + statement.words[1]);
                if (!isNew) {
                    errors_.push_back(spriteErrorText(file, statement.line, "the macro is defined twice"));
                }
                body = &macro->second;
                bodyLine = statement.line;
            } else if (body && statement.words[0] == "@end") {
                body = nullptr;
            } else if (body) {
                body->push_back(std::move(statement.words));
            } else {
                others.push_back(std::move(statement));
            }
        }
        if (body) {
            errors_.push_back(spriteErrorText(file, bodyLine, "the macro has no @end"));
        }
        return others;
    }

    void read(const SpriteFile& file, std::vector<Statement> statements) {
        // Starts afresh for each file, so a collection or outline setting does not carry over to
        // the next one.
        setting_ = {};
        // Definitions copy this pointer, so the caller's files must outlive them and stay in
        // place.
        setting_.file = &file;
        for (Statement& statement : statements) {
            setting_.line = statement.line;
            // Caught per statement, so one mistake does not stop the file. Definitions that a
            // macro made before it failed are kept.
            try {
                run(std::move(statement.words), 0);
            } catch (const SpriteSourceError& error) {
                errors_.push_back(spriteErrorText(file, statement.line, error.what()));
            }
        }
    }

    std::vector<SpriteDefinition> definitions;

private:
    // Statements with the wrong number of words for a built-in directive fall through to the macro
    // call, which reports them as unknown unless a macro has that name. A setting changed inside a
    // macro stays in force after the macro ends.
    void run(Words words, int depth) {
        const std::string& first = words[0];
        if (first == "@collection" && words.size() == 2) {
            setting_.collection = words[1];
        } else if (first == "@outline" && words.size() == 2 && (words[1] == "on" || words[1] == "off")) {
            setting_.outlined = words[1] == "on";
        } else if (first == "@each" && words.size() > 2) {
            // `@each axe iron gold` calls `@axe` once with iron and once with gold, each time as
            // `$1`.
            for (std::size_t i = 2; i < words.size(); ++i) {
                call("@" + words[1], std::span(words).subspan(i, 1), depth);
            }
        } else if (first.starts_with('@')) {
            call(first, std::span(words).subspan(1), depth);
        } else {
            define(std::move(words));
        }
    }

    void call(const std::string& name, std::span<const std::string> arguments, int depth) {
        const auto macro = macros_.find(name);
        if (macro == macros_.end()) {
            throw SpriteSourceError("unknown directive or macro " + name);
        }
        if (depth >= kDeepestMacro) {
            throw SpriteSourceError(name + " calls itself");
        }
        for (const Words& pattern : macro->second) {
            Words words;
            words.reserve(pattern.size());
            for (const std::string& word : pattern) {
                words.push_back(substitute(word, arguments));
            }
            run(std::move(words), depth + 1);
        }
    }

    void define(Words words) {
        if (words.size() < 3 || words[1] != "=") {
            throw SpriteSourceError("expected 'Name = picture' at '" + words[0] + "'");
        }
        if (setting_.collection.empty()) {
            throw SpriteSourceError("no @collection before the first sprite");
        }
        // Copying the setting hands on the collection, the outline switch, the file and the line;
        // only the name and the words are filled in here.
        SpriteDefinition& definition = definitions.emplace_back(setting_);
        definition.name = plainSpriteName(words[0]);
        words.erase(words.begin(), words.begin() + 2);
        definition.words = std::move(words);
    }

    std::vector<std::string>& errors_;
    std::map<std::string, std::vector<Words>> macros_;
    /// What the next definition inherits.
    SpriteDefinition setting_;
};

}  // namespace

std::vector<SpriteDefinition> readSpriteDefinitions(const std::vector<SpriteFile>& files,
                                                    std::vector<std::string>& errors) {
    ScriptReader reader(errors);
    std::vector<std::vector<Statement>> statements;
    for (const SpriteFile& file : files) {
        statements.push_back(reader.takeMacros(file));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        reader.read(files[i], std::move(statements[i]));
    }
    return std::move(reader.definitions);
}

// Splits at blanks outside brackets: `axe over (bow turn) 2,3` gives four words, and the part in
// parentheses is split again when a recipe follows it. The loop runs one step past the end so that
// the last word is stored too.
std::vector<std::string> splitSpriteWords(std::string_view text) {
    Words words;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && (depth > 0 || static_cast<unsigned char>(text[i]) > ' ')) {
            depth += nesting(text[i]);
            continue;
        }
        if (i > start) {
            words.emplace_back(text.substr(start, i - start));
        }
        start = i + 1;
    }
    return words;
}

// Adds up a name made only of digits and plus signs, so a macro can number its sprites with
// `$1+2`: 12+30+4 becomes 46. Other names, such as `axe+1` or a plain `07`, are returned
// unchanged.
std::string plainSpriteName(std::string_view name) {
    if (name.find('+') == std::string_view::npos || name.find_first_not_of("0123456789+") != std::string_view::npos) {
        return std::string(name);
    }
    long sum = 0;
    while (!name.empty()) {
        const std::string_view digits = name.substr(0, name.find('+'));
        int term = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), term);
        sum += term;
        name.remove_prefix(std::min(name.size(), digits.size() + 1));
    }
    return std::to_string(sum);
}

std::string spriteErrorText(const SpriteFile& file, int line, std::string_view problem) {
    return file.name + ":" + std::to_string(line) + ": " + std::string(problem);
}

}  // namespace gorvanth::engine
