// The main action's call sequence: the word processor creates a document from a given file.
#pragma once

#include <functional>
#include <string>

// Creates "Word.Application", makes it visible and adds a document based on the file that
// `documentPath` names, asked only once the word processor shows, so whatever goes wrong in
// finding or writing the file is shown with it on screen. Returns false, having done nothing
// else, when the application object cannot be created (the caller then says "Не могу запустить
// MS Word"). Failures of the later steps, `documentPath`'s included, propagate as thrown, an
// automation failure as TAutomationError, what() being the text to show. Every reference is
// released before returning or unwinding; the word processor keeps running.
bool LaunchDocument(const std::function<std::u16string()>& documentPath);
