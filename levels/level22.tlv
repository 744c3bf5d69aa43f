; Made by tools/make_levels.py from tools/level_maps/level22.map: change the map, not this file.
[LevelInfo]
Name=Delta
Difficulty=Very Hard
SmallTanks=3
LargeTanks=6
BautaTanks=5
FastTanks=6
SmartTanks=3

[Wall0]
WallType=3
Top=80
Left=0

[Wall1]
WallType=3
Top=80
Left=40

[Wall2]
WallType=3
Top=80
Left=80

[Wall3]
WallType=5
Top=80
Left=120

[Wall4]
WallType=3
Top=80
Left=160

[Wall5]
WallType=3
Top=80
Left=200

[Wall6]
WallType=3
Top=80
Left=440

[Wall7]
WallType=3
Top=80
Left=480

[Wall8]
WallType=5
Top=80
Left=520

[Wall9]
WallType=3
Top=80
Left=560

[Wall10]
WallType=3
Top=80
Left=600

[Wall11]
WallType=3
Top=120
Left=200

[Wall12]
WallType=3
Top=120
Left=440

[Wall13]
WallType=6
Top=160
Left=40

[Wall14]
WallType=6
Top=160
Left=80

[Wall15]
WallType=3
Top=160
Left=200

[Wall16]
WallType=1
Top=160
Left=320

[Wall17]
WallType=3
Top=160
Left=440

[Wall18]
WallType=6
Top=160
Left=520

[Wall19]
WallType=6
Top=160
Left=560

[Wall20]
WallType=6
Top=200
Left=40

[Wall21]
WallType=6
Top=200
Left=80

[Wall22]
WallType=5
Top=200
Left=200

[Wall23]
WallType=1
Top=200
Left=320

[Wall24]
WallType=5
Top=200
Left=440

[Wall25]
WallType=6
Top=200
Left=520

[Wall26]
WallType=6
Top=200
Left=560

[Wall27]
WallType=3
Top=240
Left=200

[Wall28]
WallType=3
Top=240
Left=440

[Wall29]
WallType=3
Top=280
Left=0

[Wall30]
WallType=3
Top=280
Left=40

[Wall31]
WallType=3
Top=280
Left=80

[Wall32]
WallType=3
Top=280
Left=120

[Wall33]
WallType=3
Top=280
Left=160

[Wall34]
WallType=3
Top=280
Left=200

[Wall35]
WallType=5
Top=280
Left=240

[Wall36]
WallType=5
Top=280
Left=280

[Wall37]
WallType=3
Top=280
Left=320

[Wall38]
WallType=3
Top=280
Left=360

[Wall39]
WallType=5
Top=280
Left=400

[Wall40]
WallType=5
Top=280
Left=440

[Wall41]
WallType=3
Top=280
Left=480

[Wall42]
WallType=3
Top=280
Left=520

[Wall43]
WallType=3
Top=280
Left=560

[Wall44]
WallType=3
Top=280
Left=600

[Wall45]
WallType=4
Top=320
Left=80

[Wall46]
WallType=4
Top=320
Left=100

[Wall47]
WallType=4
Top=320
Left=120

[Wall48]
WallType=4
Top=320
Left=140

[Wall49]
WallType=2
Top=320
Left=240

[Wall50]
WallType=2
Top=320
Left=440

[Wall51]
WallType=4
Top=320
Left=560

[Wall52]
WallType=4
Top=320
Left=580

[Wall53]
WallType=4
Top=320
Left=600

[Wall54]
WallType=4
Top=320
Left=620

[Wall55]
WallType=4
Top=380
Left=240

[Wall56]
WallType=4
Top=380
Left=260

[Wall57]
WallType=4
Top=380
Left=280

[Wall58]
WallType=4
Top=380
Left=300

[Wall59]
WallType=4
Top=380
Left=320

[Wall60]
WallType=4
Top=380
Left=340

[Wall61]
WallType=4
Top=380
Left=360

[Wall62]
WallType=4
Top=380
Left=380

[Wall63]
WallType=1
Top=400
Left=240

[Wall64]
WallType=4
Top=400
Left=280

[Wall65]
WallType=4
Top=400
Left=300

[Wall66]
WallType=4
Top=400
Left=320

[Wall67]
WallType=4
Top=400
Left=340

[Wall68]
WallType=1
Top=400
Left=360

[Wall69]
WallType=1
Top=440
Left=240

[Wall70]
WallType=1
Top=440
Left=360
