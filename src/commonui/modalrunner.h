#pragma once

class QDialog;

namespace brodelia {

// Shows a dialog modally and returns when it is closed. The real runner calls
// QDialog::exec(); tests put in one that acts on the dialog instead of blocking.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual int run(QDialog& dialog) = 0;
};

class ExecModalRunner : public ModalRunner {
public:
    int run(QDialog& dialog) override;
};

}  // namespace brodelia
