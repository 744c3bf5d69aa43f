[LevelInfo]
Name=First Steps
Difficulty=Easy
