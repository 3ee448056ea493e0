#pragma once
// The desktop's plain message box (title, text, icon, buttons), used for the
// questions and errors that do not go through Torqa's own message window.
// Tests install a scripted service that records the boxes and gives answers.

#include <QString>

namespace torqa::platform {

enum class MessageIcon { None, Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct SystemMessage {
    QString title;
    QString text;  // a line break is "\r"; the service shows it as a new line
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer Show(const SystemMessage& message) = 0;
};

// The process-wide service; until the application installs one, messages go to
// standard error and the default answer is taken.
MessageService& CurrentMessageService();
void SetMessageService(MessageService* service);

}  // namespace torqa::platform
