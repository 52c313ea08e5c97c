#pragma once
// Describes the interface's components and their enums to the reflection registry, so that
// content files can build panels by type and member name.

namespace Engine::Ui {

void RegisterTypes();
// Forgets the interface's global state: the screen, the text cache and its missing glyphs.
void ResetState();

}  // namespace Engine::Ui
