/*
 * Starts the program, handing it the factory for its audio driver.
 */
#include "Program.h"

int main(int argc, char** argv)
{
    return Sorvane::Program::Main(argc, argv, &Sorvane::Program::CreateAudioDriver);
}
