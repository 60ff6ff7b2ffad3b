// The path-text fixture of the document host's tests, built into this program too.
#include "host/document/PathText.cpp"
