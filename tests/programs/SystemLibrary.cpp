// A library of the system's that a module needs. The loader finds it where the module's tests put it, or
// finds nothing in its place.

extern "C" int quilloryLibraryAnswer()
{
    return 42;
}
