// A module that takes a function from a library of the system's.

extern "C" int quilloryLibraryAnswer();

extern "C" int quilloryAskLibrary()
{
    return quilloryLibraryAnswer();
}
