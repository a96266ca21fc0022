#pragma once

#include <QString>
#include <functional>

// Every modal message box of the program goes through here, so tests can answer them.
namespace Messages {

enum class Icon { None, Information, Exclamation, Stop };
enum class Buttons { Ok, YesNo };

// The answer codes the windows compare with.
constexpr int AnswerOk = 1;
constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;

struct Box {
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    int defaultAnswer = AnswerOk;
};

// Shows the box (or hands it to the installed responder) and returns the answer code. Once the
// program ends (db/Ending.h) no box is shown and the answer is the box's default.
int show(const Box& box);

// The program's default title for boxes that name none of their own.
QString applicationTitle();
// The title of the box that reports a mistake in the program itself, not in what the user did.
inline const QString ProgramErrorTitle = QStringLiteral("Program error");

void information(const QString& text, const QString& title);
void stop(const QString& text, const QString& title);
void exclamation(const QString& text, const QString& title);
// Yes/No question with the stop icon and No preselected; returns whether the answer is Yes.
bool confirm(const QString& text, const QString& title);

using Responder = std::function<int(const Box&)>;
// Installs a responder that answers instead of a real box; an empty one restores real boxes.
void setResponder(Responder responder);

} // namespace Messages
