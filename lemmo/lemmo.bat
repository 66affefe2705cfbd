@echo off
rem Builds the word index of sample.txt into sample.ndx. lemmo reads its
rem rules from the folder "rules" below the working directory, so it runs
rem from the folder of this batch file.
cd /d "%~dp0"
lemmo.exe sample.txt sample.ndx
