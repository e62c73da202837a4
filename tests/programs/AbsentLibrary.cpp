// A library that is built but never where the loader looks, as one that the system lacks.

extern "C" int quilloryAbsentAnswer()
{
    return 42;
}
