// The stub program that makes the test programs' precompiled header.
int main()
{
    return 0;
}
