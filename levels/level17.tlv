; Made by tools/make_levels.py from tools/level_maps/level17.map: change the map, not this file.
[LevelInfo]
Name=Swamp
Difficulty=Hard
SmallTanks=4
LargeTanks=5
BautaTanks=4
FastTanks=5
SmartTanks=2

[Wall0]
WallType=3
Top=80
Left=40

[Wall1]
WallType=3
Top=80
Left=80

[Wall2]
WallType=2
Top=80
Left=120

[Wall3]
WallType=3
Top=80
Left=240

[Wall4]
WallType=3
Top=80
Left=280

[Wall5]
WallType=3
Top=80
Left=320

[Wall6]
WallType=3
Top=80
Left=360

[Wall7]
WallType=2
Top=80
Left=480

[Wall8]
WallType=3
Top=80
Left=520

[Wall9]
WallType=3
Top=80
Left=560

[Wall10]
WallType=2
Top=120
Left=40

[Wall11]
WallType=6
Top=120
Left=80

[Wall12]
WallType=6
Top=120
Left=120

[Wall13]
WallType=2
Top=120
Left=200

[Wall14]
WallType=2
Top=120
Left=400

[Wall15]
WallType=6
Top=120
Left=480

[Wall16]
WallType=6
Top=120
Left=520

[Wall17]
WallType=2
Top=120
Left=560

[Wall18]
WallType=3
Top=160
Left=120

[Wall19]
WallType=3
Top=160
Left=160

[Wall20]
WallType=3
Top=160
Left=200

[Wall21]
WallType=3
Top=160
Left=320

[Wall22]
WallType=3
Top=160
Left=360

[Wall23]
WallType=3
Top=160
Left=400

[Wall24]
WallType=4
Top=200
Left=40

[Wall25]
WallType=4
Top=200
Left=60

[Wall26]
WallType=4
Top=200
Left=80

[Wall27]
WallType=4
Top=200
Left=100

[Wall28]
WallType=6
Top=200
Left=160

[Wall29]
WallType=6
Top=200
Left=200

[Wall30]
WallType=2
Top=200
Left=240

[Wall31]
WallType=2
Top=200
Left=360

[Wall32]
WallType=6
Top=200
Left=400

[Wall33]
WallType=6
Top=200
Left=440

[Wall34]
WallType=4
Top=200
Left=520

[Wall35]
WallType=4
Top=200
Left=540

[Wall36]
WallType=4
Top=200
Left=560

[Wall37]
WallType=4
Top=200
Left=580

[Wall38]
WallType=3
Top=280
Left=0

[Wall39]
WallType=3
Top=280
Left=40

[Wall40]
WallType=3
Top=280
Left=160

[Wall41]
WallType=3
Top=280
Left=200

[Wall42]
WallType=2
Top=280
Left=240

[Wall43]
WallType=2
Top=280
Left=280

[Wall44]
WallType=3
Top=280
Left=400

[Wall45]
WallType=3
Top=280
Left=440

[Wall46]
WallType=3
Top=280
Left=560

[Wall47]
WallType=3
Top=280
Left=600

[Wall48]
WallType=6
Top=320
Left=80

[Wall49]
WallType=6
Top=320
Left=120

[Wall50]
WallType=6
Top=320
Left=360

[Wall51]
WallType=6
Top=320
Left=400

[Wall52]
WallType=1
Top=400
Left=240

[Wall53]
WallType=4
Top=400
Left=280

[Wall54]
WallType=4
Top=400
Left=300

[Wall55]
WallType=4
Top=400
Left=320

[Wall56]
WallType=4
Top=400
Left=340

[Wall57]
WallType=1
Top=400
Left=360

[Wall58]
WallType=4
Top=440
Left=260

[Wall59]
WallType=4
Top=440
Left=360

[Wall60]
WallType=4
Top=460
Left=260

[Wall61]
WallType=4
Top=460
Left=360
