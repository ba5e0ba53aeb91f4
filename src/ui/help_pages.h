#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <span>

// The pages of the help. The general topics are HTML files in the resources; the contents page,
// the PC keyboard table and the page of each key are written from the keyboard table and the
// key texts when they are asked for, so they always name the keys as the keyboard does.
namespace oskel::ui::HelpPages {

struct Topic {
    const char* Title;
    const char* File;  // relative to the help folder
};

// The general topics in reading order, each with its page.
std::span<const Topic> GeneralTopics();

QUrl ContentsUrl();
QUrl TopicUrl(const Topic& topic);
// The page of the key with this keycode (any keycode of the keyboard).
QUrl KeyUrl(int keycode);
// The keycode whose page this is; -1 for any other page.
int KeycodeOf(const QUrl& url);

// The HTML of a page that is written at run time; nothing for the pages kept as files.
std::optional<QString> GeneratedPage(const QUrl& url);

}  // namespace oskel::ui::HelpPages
