// The library that a module needs, as another build of it that lacks what the module takes from it.

extern "C" int quilloryOtherAnswer()
{
    return 0;
}
