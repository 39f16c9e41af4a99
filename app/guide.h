// The guide that "&Help..." and F1 show, Windows-1252: the resource's text
// with a paragraph for each algorithm command of the table, and the lists of
// the commands that start from the source and of those that play back.
#pragma once

const char* HelpText();
