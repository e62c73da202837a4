// A module that needs a library which the system lacks.

extern "C" int quilloryAbsentAnswer();

extern "C" int quilloryAskAbsentLibrary()
{
    return quilloryAbsentAnswer();
}
