/*
 * Turns key-downs into game actions while a game runs, and otherwise into key capture or resume.
 * KeyDown picks RunningKey or IdleKey by the game's status. RunningKey counts the press, maps the
 * key through the active layout, performs the action on the engine while appending record codes,
 * and finishes a pending slide drop. CaptureKeyClicked arms keyCapture_ and waits until IdleKey or
 * CancelKeyCapture clears it, then stores the captured key's tag and caption or restores the old
 * caption.
 */
#include "control/keyboard.h"


namespace falblok {
namespace {

bool IsPauseKey(uint16_t key)
{
    // Used both to pause a running game and to resume a paused one; IdleKey refuses only Pause and
    // P as captured keys, not F1.
    return key == vk::Pause || key == vk::P || key == vk::F1;
}

}  // namespace

QString KeyDisplayName(uint16_t key)
{
    switch (key) {
    case vk::Tab: return QStringLiteral("Tab");
    case vk::Enter: return QStringLiteral("Enter");
    case vk::Shift: return QStringLiteral("Shift");
    case vk::Ctrl: return QStringLiteral("Ctrl");
    case vk::Alt: return QStringLiteral("Alt");
    case vk::Space: return QStringLiteral("Space");
    case vk::Left: return QStringLiteral("Left");
    case vk::Up: return QStringLiteral("Up");
    case vk::Right: return QStringLiteral("Right");
    case vk::Down: return QStringLiteral("Down");
    default: break;
    }
    // Numpad keys form one contiguous range, so the offset gives the digit: NumPad0 + 3 shows as
    // NumPad3.
    if (key >= vk::NumPad0 && key <= vk::NumPad9)
        return QStringLiteral("NumPad") + QChar(u'0' + (key - vk::NumPad0));
    // Digit and capital-letter key codes equal their character codes, so they show as themselves;
    // any other unnamed key shows its number, e.g. 200 as #200.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return QString(QChar(key));
    return QStringLiteral("#") + QString::number(key);
}

void KeyHandler::KeyDown(uint16_t key)
{
    // Any status other than Running, Paused included, goes to IdleKey, so game keys move nothing
    // there.
    if (game_.Status() == GameStatus::Running)
        RunningKey(key);
    else
        IdleKey(key);
}

void KeyHandler::RunningKey(uint16_t key)
{
    // Esc and the pause keys are checked before the press is counted, so they never add to
    // keyPresses.
    if (key == vk::Esc) {
        game_.StopGame();
        return;
    }
    if (IsPauseKey(key)) {
        game_.PauseGame();
        return;
    }
    WellState& well = targets_.state.WellOf(Well::Player);
    WellPainter& painter = targets_.painter;
    well.keyPresses += 1;  // every key-down counts, auto-repeat and keys without action too
    // Erasing before the action and drawing after it keeps the old position from staying on screen
    // when the piece moves or turns.
    painter.ErasePiece(Well::Player);
    const bool keyHandled = Perform(ActionOf(key));
    painter.DrawPiece(Well::Player);
    // A waiting slide drop is finished by the next key that performs an action, other
    // than a slide-drop key; no code is appended for the completion.
    if (keyHandled && well.dropPending && !IsSlideDropKey(key)) {
        well.dropPending = false;
        // Example: with a slide drop pending, Left against a wall appends acDrop in MoveSideways
        // and returns true, so this full-height drop locks the piece.
        targets_.engine.DropPiece(Well::Player, targets_.state.WellHeight);
    }
}

void KeyHandler::IdleKey(uint16_t key)
{
    // The flag and key are cleared first, so the wait in CaptureKeyClicked ends unless the key is
    // refused below.
    if (keyCapture_) {
        keyCapture_ = false;
        capturedKey_ = 0;
        if (key == vk::Pause || key == vk::P) {
            keyCapture_ = true;  // refused: the capture goes on
            return;
        }
        // Returns before the resume check, leaving capturedKey_ 0 so the old caption is restored.
        if (key == vk::Esc)
            return;  // cancelled
        capturedKeyName_ = KeyDisplayName(key);
        capturedKey_ = key;
    }
    if (IsPauseKey(key) && game_.Status() == GameStatus::Paused)
        game_.ResumeGame();
}

KeyHandler::Action KeyHandler::ActionOf(uint16_t key) const
{
    const SettingsPort& settings = targets_.settings;
    if (settings.ActiveKeyLayout() == KeyLayout::Remapped) {
        // The first field in this order that holds the key wins.
        static constexpr std::pair<KeyField, Action> Order[] = {
            {KeyField::L_Key_Drop, Action::HardDrop},   {KeyField::L_Key_Space, Action::SlideDrop},
            {KeyField::L_Key_Down, Action::StepDown},   {KeyField::L_Key_Left, Action::MoveLeft},
            {KeyField::L_Key_Right, Action::MoveRight}, {KeyField::L_Key_Rotate, Action::Rotate},
        };
        // The scan stops at the first match, so a key held by both the drop and slide-drop fields
        // performs a hard drop.
        for (const auto& [field, action] : Order)
            if (settings.KeyTag(field) == key)
                return action;
        return Action::None;
    }
    switch (key) {
    case vk::Left: case vk::NumPad4: case vk::NumPad7: return Action::MoveLeft;
    case vk::Right: case vk::NumPad6: case vk::NumPad9: return Action::MoveRight;
    case vk::Up: case vk::NumPad5: case vk::NumPad8: return Action::Rotate;
    case vk::Down: case vk::NumPad2: return Action::StepDown;
    case vk::Ctrl: return Action::HardDrop;
    case vk::Shift: case vk::Space: return Action::SlideDrop;
    default: return Action::None;
    }
}

bool KeyHandler::IsSlideDropKey(uint16_t key) const
{
    const SettingsPort& settings = targets_.settings;
    if (settings.ActiveKeyLayout() == KeyLayout::Remapped)
        return settings.KeyTag(KeyField::L_Key_Space) == key;
    return key == vk::Shift || key == vk::Space;
}

bool KeyHandler::Perform(Action action)
{
    Engine& engine = targets_.engine;
    GameRecord& record = targets_.playerRecord;
    const int32_t height = targets_.state.WellHeight;
    switch (action) {
    case Action::MoveLeft:
        return MoveSideways(-1);
    case Action::MoveRight:
        return MoveSideways(1);
    case Action::Rotate:
        engine.RotatePiece(Well::Player);
        record.AppendCode(acRotate);  // whether the piece turned or not
        return true;
    case Action::StepDown:
        engine.DropPiece(Well::Player, 1);
        record.AppendCode(acStepDown);
        return true;
    case Action::HardDrop:
        engine.DropPiece(Well::Player, height);
        record.AppendCode(acDrop);
        return true;
    case Action::SlideDrop:
        // Lands without locking unless the landing completes rows (then the engine
        // locks it and appends acDrop itself).
        targets_.state.WellOf(Well::Player).dropPending = true;
        engine.DropPiece(Well::Player, height);
        return true;
    case Action::None:
        break;
    }
    // No action returns false, so RunningKey leaves a pending slide drop waiting.
    return false;
}

bool KeyHandler::MoveSideways(int direction)
{
    Engine& engine = targets_.engine;
    WellState& well = targets_.state.WellOf(Well::Player);
    // Tests the current row at the neighbouring column; pieceX is in pixels, so a move shifts it
    // by one BlockSize.
    if (engine.PieceFits(Well::Player, engine.PieceRow(Well::Player), engine.PieceColumn(Well::Player) + direction)) {
        // A pending slide drop records the move as a slide: direction -1 gives acSlideLeft, not
        // acMoveLeft.
        const uint8_t code = well.dropPending ? (direction < 0 ? acSlideLeft : acSlideRight)
                                              : (direction < 0 ? acMoveLeft : acMoveRight);
        targets_.playerRecord.AppendCode(code);
        well.pieceX += direction * targets_.state.BlockSize;
        return true;
    }
    if (well.dropPending) {
        targets_.playerRecord.AppendCode(acDrop);  // the completion step then locks the piece
        return true;
    }
    // A blocked move without a pending drop records nothing and reports no action.
    return false;
}

void KeyHandler::CaptureKeyClicked(KeyField field)
{
    SettingsPort& settings = targets_.settings;
    captureField_ = field;
    captureOldCaption_ = settings.KeyCaption(field);
    settings.SetKeyCaption(field, QStringLiteral("..жмите.."));
    keyCapture_ = true;
    capturedKey_ = 0;
    targets_.window.FocusCaptureEdit();
    targets_.messages.ShowStatusText(
        StatusLineText(QStringLiteral("выберите клавишу \"") + settings.KeyHint(field) + QStringLiteral("\"")));
    // The predicate stays true until IdleKey or CancelKeyCapture clears keyCapture_; the prompt is
    // cleared only after the wait returns.
    targets_.window.WaitForKeyCapture([this] { return keyCapture_; });
    targets_.messages.ShowStatusText(QString());
    if (capturedKey_ == 0) {
        settings.SetKeyCaption(field, captureOldCaption_);
    } else {
        settings.SetKeyCaption(field, capturedKeyName_);
        settings.SetKeyTag(field, capturedKey_);
    }
}

void KeyHandler::CancelKeyCapture()
{
    if (!keyCapture_)
        return;
    keyCapture_ = false;
    capturedKey_ = 0;
    // CaptureKeyClicked's wait then ends with capturedKey_ 0 and restores the same caption again.
    targets_.settings.SetKeyCaption(captureField_, captureOldCaption_);
}

}  // namespace falblok
