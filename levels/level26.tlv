; Made by tools/make_levels.py from tools/level_maps/level26.map: change the map, not this file.
[LevelInfo]
Name=The Moat
Difficulty=Very Hard
SmallTanks=2
LargeTanks=7
BautaTanks=6
FastTanks=7
SmartTanks=4

[Wall0]
WallType=4
Top=60
Left=40

[Wall1]
WallType=4
Top=60
Left=60

[Wall2]
WallType=4
Top=60
Left=80

[Wall3]
WallType=4
Top=60
Left=100

[Wall4]
WallType=4
Top=60
Left=160

[Wall5]
WallType=4
Top=60
Left=180

[Wall6]
WallType=4
Top=60
Left=200

[Wall7]
WallType=4
Top=60
Left=220

[Wall8]
WallType=4
Top=60
Left=280

[Wall9]
WallType=4
Top=60
Left=300

[Wall10]
WallType=4
Top=60
Left=320

[Wall11]
WallType=4
Top=60
Left=340

[Wall12]
WallType=4
Top=60
Left=400

[Wall13]
WallType=4
Top=60
Left=420

[Wall14]
WallType=4
Top=60
Left=440

[Wall15]
WallType=4
Top=60
Left=460

[Wall16]
WallType=4
Top=60
Left=520

[Wall17]
WallType=4
Top=60
Left=540

[Wall18]
WallType=4
Top=60
Left=560

[Wall19]
WallType=4
Top=60
Left=580

[Wall20]
WallType=1
Top=120
Left=0

[Wall21]
WallType=2
Top=120
Left=120

[Wall22]
WallType=2
Top=120
Left=160

[Wall23]
WallType=1
Top=120
Left=280

[Wall24]
WallType=1
Top=120
Left=320

[Wall25]
WallType=2
Top=120
Left=440

[Wall26]
WallType=2
Top=120
Left=480

[Wall27]
WallType=1
Top=120
Left=600

[Wall28]
WallType=4
Top=180
Left=120

[Wall29]
WallType=4
Top=180
Left=140

[Wall30]
WallType=4
Top=180
Left=160

[Wall31]
WallType=4
Top=180
Left=180

[Wall32]
WallType=4
Top=180
Left=200

[Wall33]
WallType=4
Top=180
Left=220

[Wall34]
WallType=4
Top=180
Left=240

[Wall35]
WallType=4
Top=180
Left=260

[Wall36]
WallType=4
Top=180
Left=280

[Wall37]
WallType=4
Top=180
Left=300

[Wall38]
WallType=4
Top=180
Left=320

[Wall39]
WallType=4
Top=180
Left=340

[Wall40]
WallType=4
Top=180
Left=360

[Wall41]
WallType=4
Top=180
Left=380

[Wall42]
WallType=4
Top=180
Left=400

[Wall43]
WallType=4
Top=180
Left=420

[Wall44]
WallType=4
Top=180
Left=440

[Wall45]
WallType=4
Top=180
Left=460

[Wall46]
WallType=6
Top=240
Left=40

[Wall47]
WallType=6
Top=240
Left=80

[Wall48]
WallType=1
Top=240
Left=160

[Wall49]
WallType=1
Top=240
Left=480

[Wall50]
WallType=6
Top=240
Left=560

[Wall51]
WallType=6
Top=240
Left=600

[Wall52]
WallType=3
Top=320
Left=120

[Wall53]
WallType=3
Top=320
Left=160

[Wall54]
WallType=5
Top=320
Left=200

[Wall55]
WallType=3
Top=320
Left=240

[Wall56]
WallType=3
Top=320
Left=280

[Wall57]
WallType=3
Top=320
Left=320

[Wall58]
WallType=3
Top=320
Left=360

[Wall59]
WallType=5
Top=320
Left=400

[Wall60]
WallType=3
Top=320
Left=440

[Wall61]
WallType=3
Top=320
Left=480

[Wall62]
WallType=3
Top=360
Left=120

[Wall63]
WallType=3
Top=360
Left=480

[Wall64]
WallType=4
Top=380
Left=240

[Wall65]
WallType=4
Top=380
Left=260

[Wall66]
WallType=4
Top=380
Left=280

[Wall67]
WallType=4
Top=380
Left=300

[Wall68]
WallType=4
Top=380
Left=320

[Wall69]
WallType=4
Top=380
Left=340

[Wall70]
WallType=4
Top=380
Left=360

[Wall71]
WallType=4
Top=380
Left=380

[Wall72]
WallType=3
Top=400
Left=120

[Wall73]
WallType=1
Top=400
Left=240

[Wall74]
WallType=4
Top=400
Left=280

[Wall75]
WallType=4
Top=400
Left=300

[Wall76]
WallType=4
Top=400
Left=320

[Wall77]
WallType=4
Top=400
Left=340

[Wall78]
WallType=1
Top=400
Left=360

[Wall79]
WallType=3
Top=400
Left=480

[Wall80]
WallType=1
Top=440
Left=240

[Wall81]
WallType=1
Top=440
Left=360
