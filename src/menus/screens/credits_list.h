#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One row of the credits: what kind of line it is, its role key, firm or text, and the people it names.
struct CreditsRow {
    enum class Kind {
        Title,        ///< the game's name, framed and coloured, at the very top
        Role,         ///< a role key of the "Interface" table, then one line per name
        Firm,         ///< a firm's name as a heading
        NameHeading,  ///< a person named as a heading of their own
        Thanks,       ///< the special thanks heading
        ThankYou,     ///< one line of thanks
        ConsoleCut,   ///< consoles in another language than English end the text here
    };
    Kind kind = Kind::Role;
    std::string text;
    List<std::string> names;
};

/// The credits that roll on the first player's panels at the end of a run. The text rises from below the screen at a
/// fixed speed, faster while interact is held, and once its last line has gone the run starts again at the home base.
class CreditsList : public Component {
public:
    // The panel's parts
    Ref<Image> myImage;
    Ref<Label> myText;
    Ref<Label> myTextC1;  ///< the prepared text of the Chinese phone edition
    Ref<RectNode> textTr;
    Ref<RectNode> textTrC1;
    Ref<Agent> agent;
    Ref<Image> backgroundImage;
    Ref<Image> panelEdges;
    Ref<Node> instructionText;
    Ref<Label> instructionText1;
    Ref<Image> instructionTextImage1;
    Ref<Canvas> creditsCanvas;
    Ref<CanvasGroup> creditsCanvasGroup;

    // The roll
    float initialTextPos = 0;  ///< the text's local y as the panel lays it out
    RoutineHandle rollCreditsRoutine;
    bool rollingCredits = false;
    float textSpeed = 60;  ///< canvas units per real second

    void onUpdate() override;

    void RealStart();
    void RealStartB();
    /// Writes the prompt that speeds the roll up, for the player's controls and in the game's language, as the first
    /// start does; a floor that reads a new language calls it again.
    void SetPrompt();
    void RollCredits();
    Routine RollCredits2();
    void TextResize();
    std::string GetCreditsList() const;

    /// The credits text that a table of rows makes; `cutForConsole` ends it at the console cut.
    static std::string CreditsText(const List<CreditsRow>& rows, bool cutForConsole);
    /// The game's own credits.
    static const List<CreditsRow>& Rows();
    /// The firm that publishes the game, whose name the title shows under its publishing credit.
    static std::string_view Publisher();
    /// The team that made the game, as the edition's credits name it.
    static std::string_view Team();
    /// The firm that brought the game to the consoles.
    static std::string_view PortingFirm();

    /// Takes the panel's parts, once its template has filled it.
    void FindParts();
};

/// Fills the credits panel with its texts, backgrounds and prompt.
void buildCreditsList(Ref<Node> panel);

}  // namespace gorvanth
