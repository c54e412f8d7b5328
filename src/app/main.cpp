/*
 * Describes the game in one constant (its name, window, content folder, type registration and
 * first scene) and hands it to the platform's runner, whose result becomes the exit code.
 */
#include "game/installers/game_types.hpp"
#include "platform/share_folder.hpp"
#include "platform/window/program.hpp"

int main(int argc, char** argv) {
    const Platform::Program game{
        .Name = "quillane",
        .Description = "A drop of ink wants to get back into its inkwell, and the page cheats.",
        .Run = {.Window = {.Title = "Quillane"},
                .Runtime = {.ContentFolders = {Platform::ShareFolder()}, .RegisterTypes = Quillane::RegisterGameTypes},
                .FirstScene = Quillane::FirstScene},
    };
    return Platform::RunProgram(game, argc, argv);
}
